#include "Teile.h"

#include <exception>
#include <thread>
#include <vector>

void TeileGleichzeitig(int teile, const std::function<void(int)>& teil) {
    if (teile <= 0) return;
    // Every part's exception is kept for after the join: one that left a thread's function would
    // end the program, and one that left this function past joinable threads too.
    std::vector<std::exception_ptr> fehler(static_cast<std::size_t>(teile));
    const auto ausfuehren = [&](int t) {
        try {
            teil(t);
        } catch (...) {
            fehler[static_cast<std::size_t>(t)] = std::current_exception();
        }
    };
    {
        // A jthread is joined when it goes, however this block is left.
        std::vector<std::jthread> helfer;
        int gestartet = 1;
        try {
            helfer.reserve(static_cast<std::size_t>(teile - 1));
            for (; gestartet < teile; ++gestartet)
                helfer.emplace_back(ausfuehren, gestartet);
        } catch (...) {
            // Fewer threads than parts: the rest run here.
        }
        ausfuehren(0);
        for (int t = gestartet; t < teile; ++t)
            ausfuehren(t);
    }
    for (const std::exception_ptr& f : fehler)
        if (f) std::rethrow_exception(f);
}
