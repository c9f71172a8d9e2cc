#pragma once
// Keys for a program of ours shown on an X server the test started (Xvfb):
// the key goes through the server's XTEST extension, as a keyboard's would,
// to the top-level window at a point of the screen, which gets the input
// focus first (there is no window manager to give it). Xlib and libXtst are
// loaded at run time, so the tests link neither; available() says whether
// they could be.
#include <QByteArray>
#include <QPoint>
#include <dlfcn.h>

namespace xinput {

class Display {
public:
    explicit Display(const QByteArray& name) {
        x11_ = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst_ = ::dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11_ || !xtst_ || !load())
            return;
        display_ = open_(name.constData());
    }
    ~Display() {
        if (display_)
            close_(display_);
        if (xtst_)
            ::dlclose(xtst_);
        if (x11_)
            ::dlclose(x11_);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool available() const { return display_ != nullptr; }

    // Gives the input focus to the top-level window under `screenPoint`;
    // false when there is none.
    bool focusWindowAt(QPoint screenPoint) {
        const unsigned long root = defaultRoot_(display_);
        warpPointer_(display_, 0, root, 0, 0, 0, 0, screenPoint.x(), screenPoint.y());
        unsigned long rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        if (!queryPointer_(display_, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask) ||
            child == 0)
            return false;
        constexpr int kRevertToParent = 2;
        setInputFocus_(display_, child, kRevertToParent, 0);
        sync_(display_, 0);
        return true;
    }

    // Presses and releases the key of X keysym `keysym` (an F key: no shift).
    bool keyClick(unsigned long keysym) {
        const unsigned char code = keysymToKeycode_(display_, keysym);
        if (code == 0)
            return false;
        fakeKey_(display_, code, 1, 0);
        fakeKey_(display_, code, 0, 0);
        sync_(display_, 0);
        return true;
    }

private:
    using Handle = void*;
    template <class F> bool symbol(void* library, const char* name, F& out) {
        out = reinterpret_cast<F>(::dlsym(library, name));
        return out != nullptr;
    }
    bool load() {
        return symbol(x11_, "XOpenDisplay", open_) && symbol(x11_, "XCloseDisplay", close_) &&
               symbol(x11_, "XDefaultRootWindow", defaultRoot_) &&
               symbol(x11_, "XWarpPointer", warpPointer_) &&
               symbol(x11_, "XQueryPointer", queryPointer_) &&
               symbol(x11_, "XSetInputFocus", setInputFocus_) && symbol(x11_, "XSync", sync_) &&
               symbol(x11_, "XKeysymToKeycode", keysymToKeycode_) &&
               symbol(xtst_, "XTestFakeKeyEvent", fakeKey_);
    }

    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    Handle display_ = nullptr;
    Handle (*open_)(const char*) = nullptr;
    int (*close_)(Handle) = nullptr;
    unsigned long (*defaultRoot_)(Handle) = nullptr;
    int (*warpPointer_)(Handle, unsigned long, unsigned long, int, int, unsigned int, unsigned int,
                        int, int) = nullptr;
    int (*queryPointer_)(Handle, unsigned long, unsigned long*, unsigned long*, int*, int*, int*,
                         int*, unsigned int*) = nullptr;
    int (*setInputFocus_)(Handle, unsigned long, int, unsigned long) = nullptr;
    int (*sync_)(Handle, int) = nullptr;
    unsigned char (*keysymToKeycode_)(Handle, unsigned long) = nullptr;
    int (*fakeKey_)(Handle, unsigned int, int, unsigned long) = nullptr;
};

} // namespace xinput
