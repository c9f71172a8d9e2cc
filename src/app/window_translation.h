#pragma once
// The translation file "lng.qm" beside the language file "lng.txt": Qt's
// compiled translation of the program's own texts that the language file's
// fixed lines do not reach (dialogs, messages, the further texts of the
// pages). It is loaded together with a valid language file, installed for
// the lifetime of this object (the window's), and read once into memory, so
// a file changed or removed later changes nothing. While it is installed,
// Qt's Russian texts of the standard dialogs and buttons are set aside: they
// speak Qt's own English, as the translation does.
#include <QByteArray>
#include <QString>
#include <memory>

class QTranslator;

class WindowTranslation {
public:
    // The largest file taken: a translation of every text of the program is
    // a few hundred kilobytes.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    // Loads and installs `path` when it is a regular file of at most
    // kMaxBytes holding a valid Qt translation; anything else (missing, a
    // FIFO, a device, a damaged or foreign file) is refused and nothing changes.
    explicit WindowTranslation(const QString& path);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    bool installed() const { return translator_ != nullptr; }

    static QString fileName(); // "lng.qm"

private:
    QByteArray data_; // the translator reads its texts from here
    std::unique_ptr<QTranslator> translator_;
    QTranslator* setAside_ = nullptr; // Qt's Russian texts, put back at the end
};
