#pragma once

/// Positions in the `flag` of a menu item, and of the lines picked from it, for `hasFlag` and `flagAt`.
namespace zebo::ItemFlag {

inline constexpr int Seafood = 2;
inline constexpr int OpenItem = 3; ///< Name and price are typed. It goes before `Seafood`.
inline constexpr int Recommended = 6;
inline constexpr int Unlisted = 7; ///< Only with "0" here is the item listed under its category.
inline constexpr int NotOnTablet = 9;
inline constexpr int PerGuest = 12; ///< The quantity follows the number of guests.
inline constexpr int Wine = 15;     ///< Returning it takes a right of its own.
inline constexpr int Gift = 16;     ///< Counts only when another position follows.

} // namespace zebo::ItemFlag

/// Positions in the `flag1` of a line.
namespace zebo::LineFlag {

inline constexpr int Gift = 5;

} // namespace zebo::LineFlag
