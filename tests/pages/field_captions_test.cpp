// The caption a page shows for a bound control is its field's caption from the
// schema (schema::shownCaption), not a second copy of the words: a check box's
// own text, and the label tied to a list or an edit (the label's buddy).
// Where the window's text must differ from the schema's, the page keeps both
// and the difference is declared below with its reason.
#include "app/page_table.h"
#include "config/defaults.h"
#include "config/schema/schema.h"
#include "config/schema/shown_text.h"
#include "config/schema/values.h"
#include "pages/field_bindings.h"
#include "pages/page.h"
#include "texts/ui_texts.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A bound control whose shown caption is not its field's, by design.
struct Exception {
    const char* panel; // the panel's object name
    const char* field; // the field's name in its record
    const char* why;
};
// None yet: each entry names the page, the field and why the window's text
// differs from the schema's caption.
const std::vector<Exception> kExceptions = {};

bool excepted(const PanelSpec& spec, const schema::Field& field) {
    for (const Exception& e : kExceptions)
        if (QLatin1String(e.panel) == QLatin1String(spec.panelName) &&
            QLatin1String(e.field) == QLatin1String(field.name))
            return true;
    return false;
}

// A check box shows its field's caption when it stands for the whole field;
// a box of an array or a bit set shows the element it stands for.
bool showsFieldCaption(const QCheckBox* box, const schema::Field& field) {
    return !qobject_cast<const TriStateBox*>(box) && field.codec == schema::Codec::Bit &&
           field.count == 1;
}

// The labels of `page` tied to `control`.
std::vector<QLabel*> labelsOf(Page* page, QWidget* control) {
    std::vector<QLabel*> out;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == control)
            out.push_back(label);
    return out;
}

std::string where(const PanelSpec& spec, const QWidget* control, const schema::Field& field) {
    return std::string(spec.panelName) + ", " + control->objectName().toStdString() + " bound to " +
           field.record->name + "." + field.name;
}

class FieldCaptions : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();

    // Runs `check` on every bound control of every page, as each page index
    // shows it after a load of the default image. `check` returns what is
    // wrong, or nothing; each fault is reported once, with its pages.
    template <typename Check> void forEachShownBinding(Check check) {
        ConfigImage image;
        SetAllDefaults(image);
        std::map<std::string, std::vector<int>> faults;
        for (const PanelSpec& spec : panelSpecs()) {
            std::unique_ptr<Page> page(createPanel(spec, texts, nullptr));
            const FieldBindings* bindings = page->fieldBindings();
            if (!bindings)
                continue;
            for (int p = spec.firstPage; p <= spec.lastPage; ++p) {
                ConfigImage copy = image;
                page->prepare(p);
                page->loadPage(copy, p);
                for (const FieldBindings::Entry& e : bindings->entries())
                    if (e.control && e.control->isVisibleTo(page.get()) &&
                        !excepted(spec, *e.field))
                        for (const std::string& fault : check(page.get(), e))
                            faults[where(spec, e.control, *e.field) + ": " + fault].push_back(p);
            }
        }
        for (const auto& [fault, pages] : faults) {
            std::string list;
            for (int p : pages)
                list += (list.empty() ? "" : " ") + std::to_string(p);
            ADD_FAILURE() << fault << " (pages " << list << ")";
        }
    }
};

std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

TEST_F(FieldCaptions, ACheckBoxShowsItsFieldsCaption) {
    int checked = 0;
    forEachShownBinding([&](Page*, const FieldBindings::Entry& e) {
        std::vector<std::string> faults;
        auto* box = qobject_cast<QCheckBox*>(e.control);
        if (!box || !showsFieldCaption(box, *e.field))
            return faults;
        ++checked;
        const QString caption = schema::shownCaption(*e.field);
        if (box->text() != caption)
            faults.push_back("shows " + quoted(box->text()) + ", the field's caption is " +
                             quoted(caption));
        return faults;
    });
    EXPECT_GT(checked, 0) << "no check box bound to a field was found";
}

TEST_F(FieldCaptions, ALabelTiedToAControlShowsItsFieldsCaption) {
    forEachShownBinding([&](Page* page, const FieldBindings::Entry& e) {
        std::vector<std::string> faults;
        if (e.field->count != 1) // an element's label names the element
            return faults;
        const QString caption = schema::shownCaption(*e.field);
        for (QLabel* label : labelsOf(page, e.control))
            if (label->text() != caption)
                faults.push_back("its label " + label->objectName().toStdString() + " shows " +
                                 quoted(label->text()) + ", the field's caption is " +
                                 quoted(caption));
        return faults;
    });
}

// A list or an edit has its caption in a label before it, tied to it, so
// that the caption can be checked (and a screen reader reads it).
TEST_F(FieldCaptions, EveryBoundListAndEditHasItsCaptionLabel) {
    forEachShownBinding([&](Page* page, const FieldBindings::Entry& e) {
        std::vector<std::string> faults;
        if ((qobject_cast<QComboBox*>(e.control) || qobject_cast<QLineEdit*>(e.control)) &&
            e.field->count == 1 && !QByteArray(e.field->caption).isEmpty() &&
            labelsOf(page, e.control).empty())
            faults.push_back("no label is tied to it");
        return faults;
    });
}

} // namespace
