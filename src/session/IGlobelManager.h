#pragma once

namespace zebo {

/// Marks a manager of process-wide ("global") state.
class IGlobelManager {};

} // namespace zebo
