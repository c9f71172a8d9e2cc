#pragma once
// The connection pages (1..13) as a test sees them: the numbered boxes of a
// sources group found by input or perimeter number, and an edit left as a
// user leaves it.
#include "support/page_ui.h"
#include "widgets/tri_state_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>

namespace connectionui {

// The boxes of one sources group under the names the language file knows:
// `prefix` is "CheckBoxMaskD" (voice), "CheckBoxMaskS" (SMS) or
// "CheckBoxMaskG" (GPRS).
class SourceBoxes {
public:
    SourceBoxes(const PageUi& ui, const char* prefix) : ui_(ui), prefix_(prefix) {}

    // Input n (1..16): "<prefix>Input<n>".
    TriStateBox* input(int n) const { return named<TriStateBox>(QStringLiteral("Input%1").arg(n)); }
    // Perimeter p (1..4): "<prefix>Arm" for perimeter 1, "<prefix>Arm<p>" after.
    QCheckBox* armed(int p) const { return named<QCheckBox>(perimeter("Arm", p)); }
    QCheckBox* disarmed(int p) const { return named<QCheckBox>(perimeter("Disarm", p)); }

private:
    static QString perimeter(const char* mode, int p) {
        return QString::fromLatin1(mode) + (p == 1 ? QString() : QString::number(p));
    }
    template <class T> T* named(const QString& suffix) const {
        return ui_.get<T>(qPrintable(QString::fromLatin1(prefix_) + suffix));
    }

    PageUi ui_;
    const char* prefix_;
};

// The focus leaves `edit` for the next control, as a Tab moves it: the pages
// check an edited value at that moment.
inline void leave(QWidget* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

} // namespace connectionui
