#pragma once

namespace zebo {

/// Counts the calls in flight that hold the busy mask up, so that overlapping calls share one showing of it: the
/// mask rises with the first start and falls with the last end.
///
/// The count never goes below 0. An end that no start matched changes nothing: below 0, the next call would not
/// raise the mask, and a second tap could reach the bill while that call runs.
class BusyCount {
public:
    /// Whether the mask is to rise now.
    bool start() { return ++m_count == 1; }

    /// Whether the mask is to fall now.
    bool end()
    {
        if (m_count == 0)
            return false;
        return --m_count == 0;
    }

    int value() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace zebo
