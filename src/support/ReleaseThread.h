#pragma once

#include <memory>
#include <utility>

namespace lexicor {

// Frees what it is given on a thread of its own, so the window does not stand still
// while a glossary of a million entries is freed (about 80 ms). A value given must
// share its storage with nothing, or only through atomic counts, as WordList does.
// The program's exit does not wait for it: what is left is not freed.
class ReleaseThread {
public:
    template <class T>
    static void take(T value) {
        post(std::make_unique<Held<T>>(std::move(value)));
    }
    // Returns once everything given so far is freed.
    static void waitUntilIdle();

    // Anything held for freeing.
    struct Item {
        virtual ~Item() = default;
    };

private:
    template <class T>
    struct Held final : Item {
        explicit Held(T v) : value(std::move(v)) {}
        T value;
    };

    static void post(std::unique_ptr<Item> item);
};

} // namespace lexicor
