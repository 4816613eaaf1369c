#pragma once

namespace zebo {

/// Makes `PrintJob::create` give jobs of the system's own print service. Called once, at start-up.
void installSystemPrintJob();

} // namespace zebo
