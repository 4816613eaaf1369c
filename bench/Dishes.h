#pragma once

#include <QByteArray>

namespace zebo::bench {

/// The code table of that many made-up dishes of group 2, hotel 9, as the server sends it.
QByteArray blockOfDishes(int count);

} // namespace zebo::bench
