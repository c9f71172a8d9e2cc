/*
 * Reads the file into data_, builds a QTranslator over those bytes and installs it. Only after
 * that succeeds is Qt's Russian translator removed, and the destructor reverses both steps. data_
 * must stay unchanged while translator_ exists.
 */
#include "app/window_translation.h"

#include "app/application.h"
#include "config/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

WindowTranslation::WindowTranslation(const QString& path) {
    QFile file;
    if (!regular_file::openForReading(file, path))
        return;
    // Reading one byte past the limit tells a file of exactly kMaxBytes from a larger one.
    data_ = file.read(kMaxBytes + 1);
    if (data_.size() > kMaxBytes || data_.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // load() checks the file's magic and structure; a translation without a
    // single text is no translation either.
    if (!translator->load(reinterpret_cast<const uchar*>(data_.constData()), int(data_.size())) ||
        translator->isEmpty())
        return;
    // After any early return translator_ stays null, so the destructor changes nothing.
    if (!QCoreApplication::installTranslator(translator.get()))
        return;
    translator_ = std::move(translator);
    setAside_ = russianQtTranslation();
    if (setAside_)
        QCoreApplication::removeTranslator(setAside_);
}

WindowTranslation::~WindowTranslation() {
    if (!translator_)
        return;
    QCoreApplication::removeTranslator(translator_.get());
    if (setAside_)
        QCoreApplication::installTranslator(setAside_);
}

QString WindowTranslation::fileName() {
    return QStringLiteral("lng.qm");
}
