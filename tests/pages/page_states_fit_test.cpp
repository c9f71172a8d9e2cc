// Every page fits the page area of the designed window in every state that
// changes its layout, in every language the window can be started in: each
// sensor type of an input, valid and invalid live readings, every warning a
// page shows, a full key grid, every event listed on an output. A live
// reading or message moreover moves no control. Languages and states are two
// tables: a new one is one line.
#include "app/main_window.h"
#include "config/schema/fields_clock.h"
#include "config/schema/fields_connections.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_power.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "link/device_id.h"
#include "monitor/main_status_page.h"
#include "pages/input_controls.h"
#include "pages/input_page.h"
#include "pages/page.h"
#include "status/status_text.h"
#include "support/app_fixture.h"
#include "support/page_fit.h"
#include "support/page_ui.h"
#include "support/window_ui.h"
#include "views/input_live_view.h"
#include "views/perimeter_live_view.h"
#include "views/power_live_view.h"
#include "widgets/select_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

constexpr int kClientWidth = 925;
constexpr int kClientHeight = 554;

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The files a language needs in the working directory before the start.
struct Language {
    const char* name;
    std::vector<const char*> files;   // shipped files, copied under their own names
    std::vector<const char*> built{}; // files the build makes, likewise
};

const Language kLanguages[] = {
    {"Russian", {}},
    {"English language file", {"lng/en/lng.txt"}},
    {"English", {"lng/en/lng.txt"}, {"lng/en/lng.qm"}},
};

// The language's files copied into `dir`, before a window starts there.
struct LanguageFiles {
    LanguageFiles(const Language& language, const TempWorkDir& dir) {
        for (const char* file : language.files) {
            const QString from = QStringLiteral(RZN_SOURCE_DIR "/") + QLatin1String(file);
            EXPECT_TRUE(QFile::copy(from, dir.path(QFileInfo(from).fileName())))
                << from.toStdString();
        }
        // The build tree is the test executable's parent directory.
        const QDir buildTree(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        for (const char* file : language.built) {
            const QString from = buildTree.filePath(QLatin1String(file));
            EXPECT_TRUE(QFile::copy(from, dir.path(QFileInfo(from).fileName())))
                << from.toStdString();
        }
    }
};

// A started main window of the designed size in a fresh working directory
// holding the language's files; the monitoring is kept from starting, so
// that only the test puts the pages in their states.
struct StartedWindow {
    TempWorkDir dir;
    LanguageFiles files;
    MainWindow window;
    QStackedWidget* area = nullptr;

    explicit StartedWindow(const Language& language) : files(language, dir) {
        window_ui::monitoringStartTimer(window)->stop();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        area = window.findChild<QStackedWidget*>(QStringLiteral("PageArea"));
        settle();
    }
    Page* show(int pageIndex) {
        window.selectPage(pageIndex);
        settle();
        return window.page(pageIndex);
    }
    template <class T> T* find(const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Image into the controls of the page on screen.
    void reload(int pageIndex) {
        window.loadPage(pageIndex);
        window.page(pageIndex)->aligned(pageIndex);
        settle();
    }
};

// One step that puts the page on screen in a state.
using Step = std::function<void(StartedWindow&, Page*, int pageIndex)>;

struct PageState {
    const char* name;
    std::vector<int> pages;
    Step layout; // may lay the page out anew (nullptr: the page as entered)
    Step live;   // a live reading or message on top of it, which moves nothing
};

std::vector<int> range(int first, int last) {
    std::vector<int> pages;
    for (int p = first; p <= last; ++p)
        pages.push_back(p);
    return pages;
}

// The longest of `texts`, in characters.
QString longest(const QStringList& texts) {
    QString found;
    for (const QString& t : texts)
        if (t.size() > found.size())
            found = t;
    return found;
}

// A user's choice of item `index` in `list`.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void chooseSensorType(Page* page, int type) {
    auto* input = qobject_cast<InputPage*>(page);
    ASSERT_NE(input, nullptr);
    choose(PageUi(input).get<SelectList>("ComboBoxSensType"), type);
}

Step sensorType(int type) {
    return [type](StartedWindow&, Page* page, int) { chooseSensorType(page, type); };
}

// Scale ends as long as the edits take, whose readings are the longest texts.
Step widestScale(int type) {
    return [type](StartedWindow&, Page* page, int) {
        chooseSensorType(page, type);
        auto* input = qobject_cast<InputPage*>(page);
        PageUi(input).get<QLineEdit>("MaskEditMinVal")->setText(QStringLiteral("-9,999e+37"));
        PageUi(input).get<QLineEdit>("MaskEditMaxVal")->setText(QStringLiteral("-3,402e+38"));
        input->updateReadout();
    };
}

Step inputReading(std::uint16_t value, bool valid) {
    return [value, valid](StartedWindow&, Page* page, int) {
        auto* view = dynamic_cast<InputLiveView*>(page->liveView());
        ASSERT_NE(view, nullptr);
        view->showInputReading(value, valid);
    };
}

PowerLiveView* powerView(Page* page) {
    auto* view = dynamic_cast<PowerLiveView*>(page->liveView());
    EXPECT_NE(view, nullptr);
    return view;
}

// The power page's readings as the monitoring shows them for these status
// bytes.
Step powerReadings(bool temperatureValid, std::int8_t degrees, std::uint8_t battery,
                   std::uint8_t deciVolts) {
    return [=](StartedWindow&, Page* page, int) {
        PowerLiveView* view = powerView(page);
        ASSERT_NE(view, nullptr);
        const TemperatureDisplay t = TemperatureDisplayFor(temperatureValid, degrees);
        view->showTemperature(t.barVisible ? std::optional<int>(t.bar) : std::nullopt, t.caption,
                              t.value);
        const BatteryDisplay b = BatteryDisplayFor(battery);
        view->showBattery(b.bar, b.percent, b.message);
        const SupplyDisplay s = SupplyDisplayFor(deciVolts);
        view->showMainSupply(s.bar, s.text);
    };
}

Step perimeterMessage(std::function<QString(const UiTexts&)> text) {
    return [text](StartedWindow& w, Page* page, int) {
        auto* view = dynamic_cast<PerimeterLiveView*>(page->liveView());
        ASSERT_NE(view, nullptr);
        view->showActionDescription(text(w.window.texts()));
    };
}

// All 32 key slots in use, each user name 16 wide letters long.
void fullKeyGrid(StartedWindow& w, Page*, int pageIndex) {
    namespace pe = schema::perimeters;
    ConfigImage& image = w.window.configImage();
    for (int slot = 0; slot < pe::touchKey.count; ++slot) {
        const std::size_t at = pe::touchKey.start(slot);
        for (int b = 0; b < 8; ++b)
            image.setU8(at + std::size_t(b), std::uint8_t(0xF0 + b));
        image.setU8(at + 7, std::uint8_t(slot + 1));
        image.setTextPadded(at + pe::userName.offset, pe::userName.size, QString(16, u'Ш'));
        image.setU8(at + 25, 0xFF);
        image.setU8(at + 26, 8);
    }
    w.reload(pageIndex);
}

// Every event that can act on an output does so on each of them, with the
// longest action names and numbers.
void everyEventOnEveryOutput(StartedWindow& w, Page*, int pageIndex) {
    ConfigImage& image = w.window.configImage();
    namespace ck = schema::clock;
    namespace pe = schema::perimeters;
    namespace pw = schema::power;
    namespace in = schema::inputs;
    const int k = pageIndex - pages::kOutputFirst;
    for (int r = 0; r < ck::task.count; ++r) {
        schema::setRaw(image, {&ck::enabled, r}, 1);
        schema::setRaw(image, {&ck::weekdays, r}, 0x7F);
        schema::setRaw(image, {&ck::action, r}, 3);
        schema::setRaw(image, {&ck::parameter, r}, unsigned(k));
        schema::setRaw(image, {&ck::outputAction, r}, 16);
        schema::setRaw(image, {&ck::hour, r}, 23);
        schema::setRaw(image, {&ck::minute, r}, 59);
    }
    for (const auto& [out, act] : {std::pair{&pw::output, &pw::action},
                                   {&pw::highLevelOutput, &pw::highLevelAction},
                                   {&pw::lowLevelOutput, &pw::lowLevelAction},
                                   {&pw::lossOutput, &pw::lossAction},
                                   {&pw::returnOutput, &pw::returnAction},
                                   {&pw::firstBorderOutput, &pw::firstBorderAction},
                                   {&pw::secondBorderOutput, &pw::secondBorderAction}}) {
        schema::setRaw(image, {out}, unsigned(k));
        schema::setRaw(image, {act}, 16);
    }
    schema::setRaw(image, {&pw::lowLevel}, 0xD9); // -39
    for (int p = 0; p < pe::perimeter.count; ++p)
        for (const schema::Field* f : {&pe::countdownActions, &pe::armActions, &pe::disarmActions})
            schema::setRaw(image, {f, p, k}, 16);
    for (int e = 0; e < pe::showMode.count; ++e)
        schema::setRaw(image, {&pe::showMode, 0, e}, 1);
    for (int i = 0; i < in::input.count; ++i) {
        schema::setRaw(image, {&in::activationActions, i, k}, 16);
        schema::setRaw(image, {&in::deactivationActions, i, k}, 16);
    }
    namespace co = schema::connections;
    for (int c = 0; c < co::connection.count; ++c) {
        schema::setRaw(image, {&co::incomingCallOutput, c}, unsigned(k));
        schema::setRaw(image, {&co::incomingCallOutputAction, c}, 16);
    }
    namespace pr = schema::profiles;
    for (int p = 0; p < pr::profile.count; ++p)
        schema::setRaw(image, {&pr::actions, p, k}, 16);
    w.reload(pageIndex);
}

// Every input of type `type` with scale ends whose readings are the longest
// texts, as the profile pages show the inputs' thresholds.
Step everyInputOnWidestScale(int type) {
    return [type](StartedWindow& w, Page*, int pageIndex) {
        namespace in = schema::inputs;
        ConfigImage& image = w.window.configImage();
        for (int i = 0; i < in::input.count; ++i) {
            schema::setRaw(image, {&in::sensorType, i}, unsigned(type));
            image.setF32(schema::FieldAt{&in::scaleMin, i}.byte(), -3.402e38f);
            image.setF32(schema::FieldAt{&in::scaleMax, i}.byte(), -9.999e37f);
        }
        w.reload(pageIndex);
    };
}

// The identification with every text field full of wide letters (the IMEI
// of digits) and every number at its widest.
DeviceIdentity widestIdentity() {
    DeviceIdBlock block;
    block.bytes.fill(0xFF);
    for (auto [offset, chars, letter] :
         {std::tuple{device_id::kNameOffset, device_id::kNameChars, 'W'},
          {device_id::kModificationOffset, device_id::kModificationChars, 'W'},
          {device_id::kDateOffset, device_id::kDateChars, 'W'},
          {device_id::kCountryOffset, device_id::kCountryChars, 'W'},
          {device_id::kImeiOffset, device_id::kImeiChars, '8'}})
        for (int i = 0; i < chars; ++i)
            block.bytes[std::size_t(offset + i)] = std::uint8_t(letter);
    return ParseDeviceId(block);
}

void rootStatus(StartedWindow& w, Page* page, int) {
    auto* root = qobject_cast<MainStatusPage*>(page);
    ASSERT_NE(root, nullptr);
    const UiTexts& texts = w.window.texts();
    root->showIdentification(widestIdentity());
    root->showGsmState(texts.GsmStateTexts,
                       int(texts.GsmStateTexts.indexOf(longest(texts.GsmStateTexts))));
    root->showBalance(true, -9999999.0f);
    root->showAction(longest(texts.TransactionMessages), StatusColour::Error);
}

const PageState kStates[] = {
    {"as started", range(0, pages::kCount - 1), nullptr, nullptr},
    {"sensor type disabled", {21, 29}, sensorType(0), nullptr},
    {"sensor type discrete", {21, 29}, sensorType(1), nullptr},
    {"sensor type analog", {21, 29}, sensorType(2), nullptr},
    {"sensor type RTD-02", {21, 29}, sensorType(3), nullptr},
    {"sensor type RTD-03", {21, 29}, sensorType(4), nullptr},
    {"discrete, valid reading", {21}, sensorType(1), inputReading(4095, true)},
    {"discrete, invalid reading", {21}, sensorType(1), inputReading(0, false)},
    {"RTD-02, valid reading", {21}, sensorType(3), inputReading(0, true)},
    {"analog, widest scale, valid reading", {21}, widestScale(2), inputReading(4095, true)},
    {"analog, widest scale, invalid reading", {21}, widestScale(2), inputReading(0, false)},
    {"RTD-03, widest scale, valid reading", {21}, widestScale(4), inputReading(2048, true)},
    {"valid readings", {15}, nullptr, powerReadings(true, -128, 100, 255)},
    {"invalid temperature, battery not connected", {15}, nullptr, powerReadings(false, 0, 255, 0)},
    {"battery under test", {15}, nullptr, powerReadings(false, 0, 254, 120)},
    // The warning shows next to the box that calls it up, making room there.
    {"administrative password warning",
     {1},
     [](StartedWindow& w, Page*, int) { w.find<QAbstractButton>("CheckBoxSysPassword")->click(); },
     nullptr},
    {"failed clock command",
     {14},
     nullptr,
     [](StartedWindow& w, Page*, int) {
         w.find<QLabel>("LabelClockResult")
             ->setText(QStringLiteral("Время не установлено: ") +
                       longest(w.window.texts().TransactionMessages));
     }},
    {"full key grid", range(16, 19), fullKeyGrid, nullptr},
    {"key refused without password", range(16, 19), fullKeyGrid,
     perimeterMessage([](const UiTexts&) {
         return QStringLiteral("Взаимодействие запрещено без указания пароля, программа не "
                               "сможет получить код ключа");
     })},
    {"key already in the grid", {16}, fullKeyGrid, perimeterMessage([](const UiTexts& t) {
         return t.KeyCodeText + QStringLiteral("F0F1F2F3F4F5F620") + t.KeyExistsText;
     })},
    {"key memory full", {19}, fullKeyGrid, perimeterMessage([](const UiTexts& t) {
         return t.MemoryFullText;
     })},
    {"every event on the output", range(38, 44), everyEventOnEveryOutput, nullptr},
    {"system parameters uncovered, transfer message",
     {55},
     [](StartedWindow& w, Page*, int) { w.find<QAbstractButton>("Button1")->click(); },
     [](StartedWindow& w, Page*, int) {
         w.find<QLabel>("LabelSysParMsg")->setText(longest(w.window.texts().TransactionMessages));
     }},
    {"widest identification and status", {0}, nullptr, rootStatus},
    {"inputs analog on the widest scale", {47, 54}, everyInputOnWidestScale(2), nullptr},
    {"inputs RTD-03 on the widest scale", {47, 54}, everyInputOnWidestScale(4), nullptr},
    {"inputs RTD-02", {47}, everyInputOnWidestScale(3), nullptr},
};

// Where each visible control of `page` is, by the control.
std::map<const QWidget*, QRect> placesOf(const Page* page) {
    std::map<const QWidget*, QRect> places;
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisibleTo(page) && !w->isWindow())
            places[w] = QRect(w->mapTo(page, QPoint(0, 0)), w->size());
    return places;
}

std::string text(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

std::string nameOf(const QWidget* w) {
    return w->objectName().toStdString();
}

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}
void PrintTo(const PageState& state, std::ostream* os) {
    *os << state.name;
}

// With RZN_PAGE_STATE_SHOTS set to a folder, each page in each state is
// saved there as it was measured, to be looked at.
void saveShot(MainWindow& window, const std::string& state, int pageIndex) {
    const QString folder = qEnvironmentVariable("RZN_PAGE_STATE_SHOTS");
    if (folder.isEmpty())
        return;
    const QString file = QStringLiteral("%1/%2-page%3.png")
                             .arg(folder, QString::fromStdString(state))
                             .arg(pageIndex, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

class PageStatesFit : public ::testing::TestWithParam<std::tuple<Language, PageState>> {};

// "Russian" and "sensor type RTD-03" make "RussianSensorTypeRTD03".
std::string caseName(const PageStatesFit::ParamType& param) {
    std::string name;
    bool upper = true;
    const std::string words = std::string(std::get<0>(param).name) + " " + std::get<1>(param).name;
    for (char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

std::string testName(const ::testing::TestParamInfo<PageStatesFit::ParamType>& info) {
    return caseName(info.param);
}

} // namespace

TEST_P(PageStatesFit, EveryPageFitsInTheState) {
    pagefit::expectRealFont();
    const auto& [language, state] = GetParam();
    StartedWindow w(language);
    ASSERT_NE(w.area, nullptr);
    // The designed client area: the window less its menu bar.
    ASSERT_EQ(w.window.width(), kClientWidth);
    ASSERT_EQ(w.window.height() - w.window.menuBar()->height(), kClientHeight);
    for (int p : state.pages) {
        Page* page = w.show(p);
        ASSERT_EQ(w.window.shownPage(), p);
        const std::string what = "page " + std::to_string(p) + " (" +
                                 page->objectName().toStdString() + "), " + state.name + ", " +
                                 language.name;
        if (state.layout) {
            state.layout(w, page, p);
            settle();
        }
        if (state.live) {
            const auto before = placesOf(page);
            state.live(w, page, p);
            settle();
            // A caption may take more or less of the room it has, as long as
            // nothing else moves. Unnamed parts of named controls move with
            // them: the first five named ones say enough.
            std::string moved;
            int count = 0;
            for (const auto& [control, place] : placesOf(page)) {
                const auto was = before.find(control);
                if (was == before.end() || control->objectName().isEmpty())
                    continue;
                const bool caption = qobject_cast<const QLabel*>(control) != nullptr;
                if (place.topLeft() == was->second.topLeft() &&
                    (caption || place.size() == was->second.size()))
                    continue;
                if (++count <= 5)
                    moved += "\n  " + nameOf(control) + " from " + text(was->second) + " to " +
                             text(place);
            }
            EXPECT_EQ(count, 0) << what << ": " << count << " controls move" << moved;
        }
        pagefit::expectFits(w.area, page, what);
        saveShot(w.window, caseName(GetParam()), p);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndStates, PageStatesFit,
                         ::testing::Combine(::testing::ValuesIn(kLanguages),
                                            ::testing::ValuesIn(kStates)),
                         testName);
