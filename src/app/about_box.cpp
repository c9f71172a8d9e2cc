/*
 * Builds a fixed-size dialog with a logo, the parent window's title, this build's version beside a
 * caption, a read-only list of supported versions, two link labels and an OK button. The members
 * whose text can change are filled in showEvent each time the box shows, so a caption set with
 * setVersionsCaption and the parent's current title appear even if they changed after
 * construction. A click on either link emits linkRequested, and the box's own connection to that
 * signal hands the URL to the desktop's handler.
 */
#include "app/about_box.h"

#include "link/device_id.h"
#include "monitor/main_status_page.h"
#include "rzn_version.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kSite = "https://www.rzn460.example";

// Wraps the HTML-escaped text in an anchor whose href is the fully encoded URL; Qt reports that
// href string through linkActivated, which the constructor turns back into a QUrl. Only mouse
// interaction is enabled, so the links take no keyboard focus.
QLabel* linkLabel(const QString& name, const QString& text, const QUrl& url, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(tr("О программе"));
    setFixedSize(337, 289);

    auto* logo = new QLabel(QStringLiteral("RZN460"), this);
    logo->setObjectName(QStringLiteral("ProgramIcon"));
    logo->setFixedSize(250, 50);
    logo->setAlignment(Qt::AlignCenter);
    QFont big = logo->font();
    big.setPointSize(20);
    big.setBold(true);
    logo->setFont(big);
    logo->setStyleSheet(QStringLiteral("color:#1f4e8c; border:1px solid #1f4e8c;"));

    programName_ = new QLabel(this);
    programName_->setObjectName(QStringLiteral("Label1"));
    QFont bold = programName_->font();
    bold.setBold(true);
    programName_->setFont(bold);
    // The version of this build, the one --version prints.
    auto* version = new QLabel(QStringLiteral("Ver. ") + QStringLiteral(RZN_VERSION), this);
    version->setObjectName(QStringLiteral("Label3"));
    versionsLabel_ = new QLabel(this);
    versionsLabel_->setObjectName(QStringLiteral("Label2"));
    versionList_ = new QPlainTextEdit(this);
    versionList_->setObjectName(QStringLiteral("MemoVersionList"));
    versionList_->setReadOnly(true);
    // Disabled as well as read-only, so the list can neither be edited nor take focus.
    versionList_->setEnabled(false);
    QLabel* site = linkLabel(QStringLiteral("Label4"), QString::fromLatin1(kSite), siteUrl(), this);
    QLabel* mail =
        linkLabel(QStringLiteral("Label5"),
                  QStringLiteral("E-mail: ") + MainStatusPage::supportAddress(), mailUrl(), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);

    // Both links go through the signal rather than straight to the desktop, so any other slot
    // connected to linkRequested also learns of each click.
    for (QLabel* link : {site, mail})
        connect(link, &QLabel::linkActivated, this,
                [this](const QString& url) { emit linkRequested(QUrl(url)); });
    connect(this, &AboutBox::linkRequested, this,
            [](const QUrl& url) { QDesktopServices::openUrl(url); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(programName_);
    auto* versionLine = new QHBoxLayout;
    versionLine->addWidget(version);
    versionLine->addWidget(versionsLabel_);
    versionLine->addStretch();
    layout->addLayout(versionLine);
    layout->addWidget(versionList_, 1);
    layout->addWidget(site);
    layout->addWidget(mail);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

QUrl AboutBox::siteUrl() {
    return QUrl(QString::fromLatin1(kSite));
}

QUrl AboutBox::mailUrl() {
    return QUrl(QStringLiteral("mailto:") + MainStatusPage::supportAddress() +
                QStringLiteral("?subject=RZN460"));
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fillOnShow();
}

void AboutBox::fillOnShow() {
    // Without a parent the name line stays empty.
    programName_->setText(parentWidget() ? parentWidget()->window()->windowTitle() : QString());
    versionsLabel_->setText(versionsCaption_);
    versionList_->clear();
    for (const QString& v : SupportedVersions())
        versionList_->appendPlainText(v);
}
