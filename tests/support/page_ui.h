#pragma once
// A page (or dialog, or the window) as a test sees it: its controls found by
// the names the language file knows them by, and what a user does with them.
// Tests go through this instead of the classes' own members, so a change of
// layout or of a member's name does not break a test of behaviour.
//
//     PageUi ui(&page);
//     ui.get<QCheckBox>("CheckBoxTamperEnable")->isChecked();
//     ui.click("Button18");
//     ui.type("EditAPN", "internet");
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

class PageUi {
public:
    explicit PageUi(QWidget* root) : root_(root) {}

    QWidget* root() const { return root_; }

    // The control named `name` under the root. A missing control, or one of
    // another type, fails the test where it is asked for: a renamed control
    // must not turn into a crash or a vacuous pass.
    template <class T = QWidget> T* get(const char* name) const {
        T* found = root_->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name;
            throw std::runtime_error(name);
        }
        return found;
    }
    template <class T = QWidget> bool has(const char* name) const {
        return root_->findChild<T*>(QString::fromLatin1(name)) != nullptr;
    }

    // A left click in the middle of a button, as a user makes it.
    void click(const char* name) const {
        auto* button = get<QAbstractButton>(name);
        EXPECT_TRUE(button->isEnabled()) << name << " is disabled";
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Replaces the text of an edit by typing: select all, then one key
    // event a character (keyClicks aborts on Cyrillic).
    void type(const char* name, const QString& text) const {
        auto* edit = get<QLineEdit>(name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private:
    QWidget* root_;
};
