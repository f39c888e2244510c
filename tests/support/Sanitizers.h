// What a sanitizer build changes about measuring a test. The address and
// thread sanitizers keep memory of their own (shadow memory, freed memory
// held aside) and reserve terabytes of address space as the program starts,
// so a peak of memory or a bound on address space measured under one says
// nothing about ours; and their builds are unoptimised ones, where the code
// takes many times its plain processor time.
#pragma once

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif
#else
inline constexpr bool kUnderSanitizer = false;
#endif

// Why a test of peak memory or address space is left out here.
inline constexpr const char *kSanitizerHidesMemory = "the sanitizer's own keeping hides the peak";

} // namespace testsupport
