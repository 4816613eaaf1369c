#pragma once

#include <future>

/// The system's font configuration, which the first text of the program waits for.
namespace zebo::FontConfiguration {

/// Reads it on a thread of its own, so that it is ready when the toolkit asks; the toolkit would read it itself
/// otherwise. Needs no application object. The answer is done when the configuration has been read, and waits for
/// that when it is destroyed.
std::future<void> startReading();

} // namespace zebo::FontConfiguration
