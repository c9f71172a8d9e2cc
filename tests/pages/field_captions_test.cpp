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
#include <QGroupBox>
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
// Each entry names the page, the field and why the window's text differs
// from the schema's caption.
constexpr char kChannel[] = "the group's title names the channel the schema's caption spells out";
constexpr char kGprs[] = "the page is the GPRS page: its title is the schema's \"GPRS: \"";
constexpr char kInCall[] = "the two lists share the title of their group, which names them both";
constexpr char kBesideOutput[] =
    "an action list beside its output list, under the row label of the output field";
constexpr char kBesideLevel[] = "beside the level list, under the row label of the level field";
const std::vector<Exception> kExceptions = {
    {"Panel5", "voiceEnabled", kChannel},
    {"Panel5", "voiceSystemEvents", kChannel},
    {"Panel5", "voiceTest", kChannel},
    {"Panel5", "voiceDeliveryTime", kChannel},
    {"Panel5", "smsEnabled", kChannel},
    {"Panel5", "smsSystemEvents", kChannel},
    {"Panel5", "smsProfile", kChannel},
    {"Panel5", "smsTest", kChannel},
    {"Panel5", "smsDeliveryTime", kChannel},
    {"Panel5", "incomingCallOutput", kInCall},
    {"Panel5", "incomingCallOutputAction", kInCall},
    {"PanelGPRSSharedPAr", "profile", kGprs},
    {"PanelGPRSSharedPAr", "systemEvents", kGprs},
    {"PanelGPRSSharedPAr", "protection", kGprs},
    {"PanelGPRSSharedPAr", "test", kGprs},
    {"Panel3", "lossAction", kBesideOutput},
    {"Panel3", "returnAction", kBesideOutput},
    {"Panel3", "firstBorderAction", kBesideOutput},
    {"Panel3", "secondBorderAction", kBesideOutput},
    {"Panel3", "action", kBesideOutput},
    {"Panel3", "highLevelOutput", kBesideLevel},
    {"Panel3", "highLevelAction", kBesideLevel},
    {"Panel3", "lowLevelOutput", kBesideLevel},
    {"Panel3", "lowLevelAction", kBesideLevel},
    {"Panel9", "enabled",
     "the window's \"Разрешен\" / \"Разрешено\" agrees with the output's kind"},
    {"Panel6", "intercomNumber", "the window's caption runs on into the list after a blank"},
    {"PanelPerimeters", "name",
     "the window's shorter \"Название\" inside the perimeter's own page"},
};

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

// The title of the group box `control` sits in, without its framing blanks.
QString groupTitleOf(const QWidget* control) {
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            return group->title().trimmed();
    return QString();
}

// A list or an edit has its caption in a label before it, tied to it, so
// that the caption can be checked (and a screen reader reads it); or it
// stands in a group whose title is its caption.
TEST_F(FieldCaptions, EveryBoundListAndEditHasItsCaptionLabel) {
    forEachShownBinding([&](Page* page, const FieldBindings::Entry& e) {
        std::vector<std::string> faults;
        if ((qobject_cast<QComboBox*>(e.control) || qobject_cast<QLineEdit*>(e.control)) &&
            e.field->count == 1 && !QByteArray(e.field->caption).isEmpty() &&
            labelsOf(page, e.control).empty() &&
            groupTitleOf(e.control) != schema::shownCaption(*e.field).trimmed())
            faults.push_back("no label is tied to it, and the title of its group is " +
                             quoted(groupTitleOf(e.control)));
        return faults;
    });
}

} // namespace
