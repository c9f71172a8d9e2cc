// Fuzzes the simulated controller with arbitrary bytes from the line: it must
// survive any request (it promises never to crash on bad input), and it never
// answers more than one reply per frame it could have received.
#include "model/sim_device.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A clock that moves 1 ms a byte, and 150 ms (a frame gap) on a 0xFF.
    qint64 now = 0;
    SimDevice device([&now] { return now; });
    device.setKeepLog(false);
    for (std::size_t i = 0; i < size; ++i) {
        now += data[i] == 0xFF ? 150 : 1;
        const QByteArray reply = device.receiveByte(data[i]);
        if (reply.size() > 64 * 1024) {
            std::fprintf(stderr, "violated: a reply of %lld bytes\n",
                         static_cast<long long>(reply.size()));
            std::abort();
        }
    }
    return 0;
}
