#pragma once
#include <cassert>
#include <optional>
#include <utility>
#include <variant>

#include "engine/LoadError.h"

namespace engine {

// A value or the error that kept it from being made. Loaders return these instead of throwing.
template <typename T, typename E = LoadError>
class Result {
public:
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : data_(std::in_place_index<1>, std::move(error)) {}

    // True when a value is held.
    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // The value; precondition: ok().
    T& value() { assert(ok()); return std::get<0>(data_); }
    const T& value() const { assert(ok()); return std::get<0>(data_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    // The error; precondition: !ok().
    const E& error() const { assert(!ok()); return std::get<1>(data_); }

private:
    std::variant<T, E> data_;
};

// Success or an error, for operations without a value.
template <typename E = LoadError>
class Status {
public:
    Status() = default;
    Status(E error) : error_(std::move(error)) {}
    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The error; precondition: !ok().
    const E& error() const { assert(!ok()); return *error_; }

private:
    std::optional<E> error_;
};

} // namespace engine
