// The port dialog on Linux: each port's device, description, maker and
// serial number, the stable /dev/serial/by-id names after their ports, no
// "COM1" where ports have other names; why a port cannot be opened, in the
// dialog and in the window's status text; a port name too long for
// RZNConfig.cfg kept between runs.
#include "app/main_window.h"
#include "app/port_settings_dialog.h"
#include "app/serial_port_list.h"
#include "config/schema/page_numbers.h"
#include "pages/page.h"
#include "settings/settings_file.h"

#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/sim_link_harness.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The user's settings of this test live in a folder of their own, set
// before anything reads them.
const QString& configHome() {
    static QTemporaryDir dir;
    static const QString path = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        return dir.path();
    }();
    return path;
}
const QString& kConfigHome = configHome();

// Two USB adapters as the system would report them, whose devices are files
// in a temporary folder, and a by-id folder with links to them.
class Adapters : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ttyUSB0", "ttyUSB1"}) {
            QFile device(dev.filePath(name));
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir().mkpath(byId()));
        ASSERT_TRUE(QFile::link(dev.filePath("ttyUSB1"), byId("usb-FTDI_FT232R_A50285BI-if00")));
        ASSERT_TRUE(QFile::link(dev.filePath("ttyUSB0"), byId("usb-Prolific_PL2303-if00")));
        ASSERT_TRUE(QFile::link(dev.filePath("ttyUSB0"), byId("usb-Prolific_PL2303-if01")));
        ports = serial_port_list::withStableNames(
            {
                {"ttyS0", "/dev/ttyS0", "", "", ""},
                {"ttyUSB0", dev.filePath("ttyUSB0"), "USB-Serial Controller", "Prolific", "PL0001"},
                {"ttyUSB1", dev.filePath("ttyUSB1"), "FT232R USB UART", "FTDI", "A50285BI"},
            },
            byId());
    }
    QString byId(const QString& name = {}) const {
        const QString folder = dev.filePath("serial/by-id");
        return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
    }
    static QStringList items(const QComboBox* box) {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }

    QTemporaryDir dev;
    std::vector<SerialPortEntry> ports;
};

// A channel whose device the user may not open.
class DeniedChannel final : public SerialChannel {
public:
    bool open(const QString&) override { return false; }
    PortOpenFailure openFailure() const override {
        return {PortOpenProblem::PermissionDenied, {}, QStringLiteral("dialout")};
    }
    void close() override {}
    bool isOpen() const override { return false; }
    bool purge() override { return false; }
    bool write(const QByteArray&) override { return false; }
    bool read(int, QByteArray&) override { return false; }
};

const QString kDeniedReason =
    QStringLiteral("нет прав доступа к порту. Добавьте себя в группу dialout (sudo usermod -aG "
                   "dialout $USER) и войдите в систему заново");

} // namespace

TEST_F(Adapters, EachPortIsFollowedByItsStableNamesAndShowsItsDetails) {
    PortSettingsDialog dialog(QStringLiteral("ttyUSB1"), ports);
    EXPECT_EQ(items(PageUi(&dialog).get<QComboBox>("ComComboBox1")),
              (QStringList{"ttyS0", "ttyUSB0", byId("usb-Prolific_PL2303-if00"),
                           byId("usb-Prolific_PL2303-if01"), "ttyUSB1",
                           byId("usb-FTDI_FT232R_A50285BI-if00")}));
    EXPECT_EQ(PageUi(&dialog).get<QComboBox>("ComComboBox1")->currentText(), "ttyUSB1");
    EXPECT_EQ(PageUi(&dialog).get<QLabel>("LabelPortDetails")->text(),
              QStringLiteral("Устройство: %1\nОписание: FT232R USB UART\nПроизводитель: "
                             "FTDI\nСерийный номер: A50285BI")
                  .arg(dev.filePath("ttyUSB1")));

    // The details follow the choice: a stable name, a typed path to the same
    // device, a port that tells nothing, a name the system does not list.
    const struct {
        QString typed;
        QString details;
    } cases[] = {
        {byId("usb-Prolific_PL2303-if01"),
         QStringLiteral("Устройство: %1\nОписание: USB-Serial Controller\nПроизводитель: "
                        "Prolific\nСерийный номер: PL0001")
             .arg(dev.filePath("ttyUSB0"))},
        {dev.filePath("ttyUSB1"),
         QStringLiteral("Устройство: %1\nОписание: FT232R USB UART\nПроизводитель: "
                        "FTDI\nСерийный номер: A50285BI")
             .arg(dev.filePath("ttyUSB1"))},
        {"ttyS0", "Устройство: /dev/ttyS0\nОписание: —\nПроизводитель: —\nСерийный номер: —"},
        {"/dev/pts/77", "Устройство: —\nОписание: —\nПроизводитель: —\nСерийный номер: —"},
    };
    for (const auto& c : cases) {
        PageUi(&dialog).get<QComboBox>("ComComboBox1")->setCurrentText(c.typed);
        EXPECT_EQ(PageUi(&dialog).get<QLabel>("LabelPortDetails")->text(), c.details)
            << c.typed.toStdString();
    }

    // A long stable name is readable in the open list and the dialog still
    // has at least its designed size.
    EXPECT_GE(PageUi(&dialog).get<QComboBox>("ComComboBox1")->view()->minimumWidth(),
              PageUi(&dialog)
                  .get<QComboBox>("ComComboBox1")
                  ->fontMetrics()
                  .horizontalAdvance(byId("usb-FTDI_FT232R_A50285BI-if00")));
    EXPECT_GE(dialog.width(), 197);
    EXPECT_GE(dialog.height(), 130);
}

// The window's designed default "COM1" names no port here: the list starts on
// the first adapter that tells its maker, or on nothing; a name that was
// chosen (even one the system does not list) is kept.
TEST_F(Adapters, TheListDoesNotStartOnCom1) {
    const struct {
        QString portName;
        std::vector<SerialPortEntry> ports;
        QString shown;
    } cases[] = {
        {"COM1", ports, "ttyUSB0"}, {"COM1", {{"ttyS0", "/dev/ttyS0", "", "", ""}}, ""},
        {"COM1", {}, ""},           {"/dev/pts/7", ports, "/dev/pts/7"},
        {"COM3", {}, "COM3"},
    };
    for (const auto& c : cases) {
        PortSettingsDialog dialog(c.portName, c.ports);
        EXPECT_EQ(PageUi(&dialog).get<QComboBox>("ComComboBox1")->currentText(), c.shown)
            << c.portName.toStdString();
        EXPECT_EQ(items(PageUi(&dialog).get<QComboBox>("ComComboBox1")).contains("COM1"), false)
            << c.portName.toStdString();
        // Nothing chosen: the window keeps its name.
        EXPECT_EQ(dialog.portName(), c.portName);
    }
}

// Permission denied is said with what to do, after the designed texts: in the
// dialog's box, and in the status text of an operation.
TEST(PortOpenReason, PermissionDeniedTellsToJoinTheGroup) {
    TempWorkDir dir;
    SetDefaultSerialChannelFactory([] { return std::make_unique<DeniedChannel>(); });
    {
        PortSettingsDialog dialog(QStringLiteral("ttyUSB0"), std::vector<SerialPortEntry>{});
        QString boxText;
        onNextDialog<QMessageBox>(
            [&](QMessageBox* box) {
                boxText = box->text();
                box->accept();
            },
            &dialog, 3000);
        PageUi(&dialog).get<QPushButton>("Button1")->click();
        EXPECT_EQ(boxText, QStringLiteral("Не возможно открыть указанный COM порт, возможно он "
                                          "занят другим приложением.\n\nН") +
                               kDeniedReason.mid(1) + QLatin1Char('.'));
    }
    {
        MainWindow w;
        w.setPortName(QStringLiteral("ttyUSB0"));
        w.readController();
        const auto* status = w.page(pages::kRoot)->findChild<QLabel*>("ActionName");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text(), QStringLiteral("Невозможно открыть ttyUSB0: ") + kDeniedReason);
        ASSERT_TRUE(w.close());
    }
    ResetDefaultSerialChannelFactory();
}

// ttyUSB10 and a by-id path do not fit the file's 7 characters: the window
// remembers them all the same, and a short name afterwards goes to the file
// again and wins.
TEST(PortMemory, TheWindowKeepsALongPortBetweenRuns) {
    (void)kConfigHome;
    SimLinkHarness sim; // nothing is opened for real
    SetDefaultSerialChannelFactory(sim.link.factory());
    TempWorkDir dir;
    const QString byIdPath = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00");
    for (const QString& name : {QStringLiteral("ttyUSB10"), byIdPath, QStringLiteral("ttyUSB3")}) {
        {
            MainWindow w;
            w.setPortName(name);
            ASSERT_TRUE(w.close());
        }
        MainWindow next;
        EXPECT_EQ(next.portName(), name);
        ASSERT_TRUE(next.close());
    }
    // The file kept its format and holds the short name.
    QString stored;
    ASSERT_EQ(settings_file::read(dir.path(settings_file::fileName()), stored), 0);
    EXPECT_EQ(stored, "ttyUSB3");
    QFile file(dir.path(settings_file::fileName()));
    EXPECT_EQ(file.size(), settings_file::kSize);

    // Another folder has a port of its own.
    {
        TempWorkDir other;
        MainWindow w;
        EXPECT_EQ(w.portName(), "COM1");
        ASSERT_TRUE(w.close());
    }
    ResetDefaultSerialChannelFactory();
}
