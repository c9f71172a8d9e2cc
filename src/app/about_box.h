#pragma once
// AboutBox: the program name and version, the supported firmware versions,
// and links to the maker's site and support mailbox.
#include <QDialog>
#include <QUrl>

class QLabel;
class QPlainTextEdit;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The caption shown beside the version ("для версии устройства" until set).
    void setVersionsCaption(const QString& caption) { versionsCaption_ = caption; }

    static QUrl siteUrl();
    static QUrl mailUrl();

signals:
    // A link was asked for; the box opens it with the desktop's handler.
    void linkRequested(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's title, the versions caption and the supported versions,
    // as they are when the box shows.
    void fillOnShow();

    QString versionsCaption_ = tr("для версии устройства");
    QLabel* programName_;
    QLabel* versionsLabel_;
    QPlainTextEdit* versionList_;
};
