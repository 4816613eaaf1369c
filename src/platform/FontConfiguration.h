#pragma once

/// The system's font configuration, which the first text of the program waits for.
namespace zebo::FontConfiguration {

/// Reads it on a thread of its own, so that it is ready when the toolkit asks; the toolkit would read it itself
/// otherwise. Needs no application object. The program waits for the thread before it ends.
void startReading();

/// Waits until what `startReading` began is done; returns at once if nothing was begun. Whoever asks the toolkit for a
/// font before then would have the configuration read a second time, beside the first reading and no sooner.
void awaitReading();

} // namespace zebo::FontConfiguration
