#pragma once
// C++20 coroutine support from <coroutine>, or on a standard library that has only the
// experimental header (libc++ before 14, as in the browser build) from there, under the same
// std names, so the rest of the code writes std::coroutine_handle either way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
