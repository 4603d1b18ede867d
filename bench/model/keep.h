#pragma once
// benchmark::DoNotOptimize, always by const reference. Its overload for a
// non-const lvalue of a small trivially copyable type (a double, an
// optional<int>) lets GCC pick the register alternative of its "+m,r"
// operand and store back a register it never loaded: the field then holds
// garbage, and an input so spoiled changes what the next iteration computes.
// The read-only form keeps the value observed (with its memory clobber, every
// field is reloaded after it) and never writes it.

#include <benchmark/benchmark.h>

namespace bench_support {

template <class T>
inline void Keep(const T& value) {
    benchmark::DoNotOptimize(value);
}

}  // namespace bench_support
