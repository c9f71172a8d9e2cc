#pragma once
// Keys and clicks for a program of ours started on Qt's VNC platform
// (QT_QPA_PLATFORM=vnc:port=N): the program takes them from its window
// system as it would a user's, the way tests drive a separate process that
// offers no other door. A minimal client of the remote framebuffer protocol
// (version 3.3, no authentication) that sends input and reads no pictures.
#include <QElapsedTimer>
#include <QPoint>
#include <QThread>
#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace vnc {

// X keysyms of the keys the tests press.
enum Keysym : std::uint32_t {
    kReturn = 0xff0d,
    kUp = 0xff52,
    kF5 = 0xffc2,
    kControl = 0xffe3,
};

// A TCP port nobody listens on now, for the program's VNC server.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // Connects to the program's server on `port` (retrying while the program
    // starts) and makes the handshake. False when that fails within `timeoutMs`.
    bool connect(int port, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                return handshake(timeoutMs);
            ::close(fd_);
            fd_ = -1;
            QThread::msleep(50);
        }
        return false;
    }

    bool key(std::uint32_t keysym, bool down) {
        const std::uint32_t sym = htonl(keysym);
        unsigned char message[8] = {4, static_cast<unsigned char>(down ? 1 : 0), 0, 0};
        std::memcpy(message + 4, &sym, 4);
        return send(message, sizeof message);
    }
    // Presses and releases `keysym`, with `modifier` held when given.
    bool keyClick(std::uint32_t keysym, std::uint32_t modifier = 0) {
        bool ok = true;
        if (modifier)
            ok = key(modifier, true);
        ok = ok && key(keysym, true) && key(keysym, false);
        if (modifier)
            ok = key(modifier, false) && ok;
        return ok;
    }
    // A left click at `at` (screen coordinates).
    bool click(QPoint at) { return pointer(at, 1) && pointer(at, 0); }

private:
    bool pointer(QPoint at, unsigned char buttons) {
        const std::uint16_t x = htons(static_cast<std::uint16_t>(at.x()));
        const std::uint16_t y = htons(static_cast<std::uint16_t>(at.y()));
        unsigned char message[6] = {5, buttons};
        std::memcpy(message + 2, &x, 2);
        std::memcpy(message + 4, &y, 2);
        return send(message, sizeof message);
    }

    bool handshake(int timeoutMs) {
        char version[12];
        if (!receive(version, sizeof version, timeoutMs) ||
            std::memcmp(version, "RFB 003.", 8) != 0)
            return false;
        if (!send("RFB 003.003\n", 12))
            return false;
        std::uint32_t security = 0;
        if (!receive(&security, 4, timeoutMs) || ntohl(security) != 1) // 1: none
            return false;
        const unsigned char shared = 1;
        if (!send(&shared, 1))
            return false;
        // The server's size, pixel format and name, which this client needs not.
        unsigned char init[24];
        if (!receive(init, sizeof init, timeoutMs))
            return false;
        std::uint32_t nameLength = 0;
        std::memcpy(&nameLength, init + 20, 4);
        std::string name(ntohl(nameLength), '\0');
        return receive(name.data(), name.size(), timeoutMs);
    }

    bool send(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = ::send(fd_, bytes, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    bool receive(void* data, std::size_t size, int timeoutMs) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1)
                return false;
            const ssize_t n = ::recv(fd_, bytes, size, 0);
            if (n <= 0)
                return false;
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
};

} // namespace vnc
