// Every page, loaded and stored any number of times, changes no bit outside
// the fields the schema says it edits, and a second visit changes nothing the
// first one did not. The edited bits come from the schema alone, so pages
// built later are held to their declarations the moment they exist.
#include "app/page_table.h"
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"
#include "config/schema/values.h"
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "support/connection_pages_support.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using pagetest::defaultImage;
using pagetest::randomImage;

// An image-sized mask of the bits page `pageIndex` may write.
ConfigImage editedBits(int pageIndex) {
    ConfigImage mask;
    const auto mark = [&](const schema::FieldAt& at) {
        if (at.field->onPage(pageIndex, at.record, at.element))
            schema::markBits(mask, at);
    };
    schema::forEachElement(mark);
    for (const schema::Field* f : schema::systemParameterFields())
        for (int r = 0; r < f->record->count; ++r)
            for (int e = 0; e < f->count; ++e)
                mark({f, r, e});
    return mask;
}

class RoundTrip : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    std::vector<std::unique_ptr<Page>> panels;

    struct Visit {
        Page* page;
        int pageIndex;
    };
    std::vector<Visit> visits;

    void SetUp() override {
        for (const PanelSpec& spec : panelSpecs()) {
            panels.emplace_back(createPanel(spec, texts, nullptr));
            for (int p = spec.firstPage; p <= spec.lastPage; ++p)
                visits.push_back({panels.back().get(), p});
        }
        ASSERT_EQ(visits.size(), std::size_t(pages::kCount));
    }

    static void visit(const Visit& v, ConfigImage& image) {
        v.page->prepare(v.pageIndex);
        v.page->loadPage(image, v.pageIndex);
        v.page->storePage(image, v.pageIndex);
    }
};

TEST_F(RoundTrip, RandomImagesKeepEveryBitThePageDoesNotEdit) {
    for (const Visit& v : visits) {
        const ConfigImage mask = editedBits(v.pageIndex);
        for (unsigned seed : {1u, 7u, 2024u, 99991u}) {
            const ConfigImage original = randomImage(seed * 100 + unsigned(v.pageIndex));
            ConfigImage image = original;
            visit(v, image);
            const ConfigImage once = image;
            visit(v, image);
            visit(v, image);
            EXPECT_EQ(pagetest::differences(once, image), "")
                << "page " << v.pageIndex << " seed " << seed << ": a second visit changed bytes";
            for (std::size_t i = 0; i < ConfigImage::size(); ++i) {
                const std::uint8_t keep = std::uint8_t(~mask.u8(i));
                ASSERT_EQ(image.u8(i) & keep, original.u8(i) & keep)
                    << "page " << v.pageIndex << " seed " << seed << " offset " << i
                    << ": a bit outside the page's fields changed";
            }
        }
    }
}

TEST_F(RoundTrip, TheDefaultImageIsKeptExceptTheFullDurationOfAlwaysConnected) {
    ConfigImage expected = defaultImage();
    // Strategy "always connected" stores 30 minutes as the connection length.
    expected.setBits(2937, 0, 4, 30);
    ConfigImage image = defaultImage();
    for (int round = 0; round < 2; ++round)
        for (const Visit& v : visits)
            visit(v, image);
    EXPECT_EQ(pagetest::differences(expected, image), "");
}

// What a page binds or handles itself is exactly what the schema says the
// page edits: no field forgotten in the page, none bound on the wrong page.
TEST_F(RoundTrip, BindingsCoverTheFieldsOfTheirPage) {
    for (const PanelSpec& spec : panelSpecs()) {
        std::unique_ptr<Page> page(createPanel(spec, texts, nullptr));
        const FieldBindings* bindings = page->fieldBindings();
        if (!bindings)
            continue;
        std::vector<const schema::Field*> declared;
        const auto collect = [&](const schema::Field* f) {
            for (int p = spec.firstPage; p <= spec.lastPage; ++p)
                for (int r = 0; r < f->record->count; ++r)
                    for (int e = 0; e < f->count; ++e)
                        if (f->onPage(p, r, e) && f->codec != schema::Codec::Reserved &&
                            std::find(declared.begin(), declared.end(), f) == declared.end())
                            declared.push_back(f);
        };
        for (const schema::Field* f : schema::fields())
            collect(f);
        for (const schema::Field* f : schema::systemParameterFields())
            collect(f);
        std::vector<const schema::Field*> bound = bindings->fields();
        const auto byName = [](const schema::Field* a, const schema::Field* b) {
            return schema::FieldAt{a}.id() < schema::FieldAt{b}.id();
        };
        std::sort(declared.begin(), declared.end(), byName);
        std::sort(bound.begin(), bound.end(), byName);
        QStringList missing, extra;
        for (const schema::Field* f : declared)
            if (!std::binary_search(bound.begin(), bound.end(), f, byName))
                missing << schema::FieldAt{f}.id();
        for (const schema::Field* f : bound)
            if (!std::binary_search(declared.begin(), declared.end(), f, byName))
                extra << schema::FieldAt{f}.id();
        EXPECT_TRUE(missing.isEmpty())
            << spec.panelName << " does not bind " << missing.join(", ").toStdString();
        EXPECT_TRUE(extra.isEmpty())
            << spec.panelName << " binds fields of other pages: " << extra.join(", ").toStdString();
    }
}

} // namespace
