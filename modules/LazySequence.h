#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace Utilities {

// A sequence that does its work only while it is walked, and again on every walk: each walk asks
// `start` for a fresh pull function, which gives the next item or nothing at the end.
template <class T>
class LazySequence {
public:
    using value_type = T;
    using Pull = std::function<std::optional<T>()>;

    explicit LazySequence(std::function<Pull()> start) : start_(std::move(start)) {}

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(std::shared_ptr<Pull> pull) : pull_(std::move(pull)) { Next(); }
        const T& operator*() const { return *current_; }
        const T* operator->() const { return &*current_; }
        iterator& operator++() {
            Next();
            return *this;
        }
        void operator++(int) { Next(); }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

    private:
        void Next() { current_ = (*pull_)(); }

        std::shared_ptr<Pull> pull_;
        std::optional<T> current_;
    };

    iterator begin() const { return iterator(std::make_shared<Pull>(start_())); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Pull()> start_;
};

}  // namespace Utilities
