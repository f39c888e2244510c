// What a sanitizer build changes about measuring a test. The address and
// thread sanitizers keep memory of their own (shadow memory, freed memory
// held aside) and reserve terabytes of address space as the program starts,
// so a peak of memory or a bound on address space measured under one says
// nothing about ours; and their builds are unoptimised ones, where the code
// takes many times its plain processor time.
#pragma once

namespace testsupport {

#if defined(__has_feature)
#define KV_SANITIZER_FEATURE(x) __has_feature(x)
#else
#define KV_SANITIZER_FEATURE(x) 0
#endif

#if defined(__SANITIZE_THREAD__) || KV_SANITIZER_FEATURE(thread_sanitizer)
inline constexpr bool kUnderThreadSanitizer = true;
#else
inline constexpr bool kUnderThreadSanitizer = false;
#endif
#if defined(__SANITIZE_ADDRESS__) || KV_SANITIZER_FEATURE(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
inline constexpr bool kUnderSanitizer = kUnderAddressSanitizer || kUnderThreadSanitizer;

// Why a test of peak memory or address space is left out here.
inline constexpr const char *kSanitizerHidesMemory = "the sanitizer's own keeping hides the peak";

} // namespace testsupport
