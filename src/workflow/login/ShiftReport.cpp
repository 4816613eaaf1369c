/*
 * Condenses the rows of a shift's closing list into one ShiftReport. load takes user, shift and
 * business day from UserManager and gives the rows to fromRows, which sorts them by key.
 */
#include "workflow/login/ShiftReport.h"

#include "base/DateFormat.h"
#include "base/Decimal.h"
#include "base/StringUtils.h"
#include "remote/facade/PosResFacade.h"
#include "session/UserManager.h"

namespace zebo {

namespace {

enum Position { Key = 0, Count = 2, Amount = 3 };

/// An amount left empty is 0, but a row that is cut short must not pass for one without takings.
Decimal amountOf(const Row &row)
{
    // The default stands in only for a missing column. One such row makes the whole sum "NaN",
    // whatever the others hold.
    return Decimal::fromText(row.value(Amount, "NaN"));
}

} // namespace

void ShiftReport::load(const Callback<std::optional<ShiftReport>> &arrived)
{
    PosResFacade::getShiftCloseList(
        UserManager::getHotelGroupId(), UserManager::getHotelId(), "all", UserManager::getUserCode(),
        UserManager::getCashier(), DateFormat::businessDay(UserManager::bizDate()), "U",
        [arrived](const Rows &rows) { arrived(rows.isEmpty() ? std::nullopt : std::optional(fromRows(rows))); });
}

ShiftReport ShiftReport::fromRows(const Rows &rows)
{
    ShiftReport report;
    Decimal paid;
    for (const Row &row : rows) {
        const Text key = row.value(Key);
        // A repeated "A1" overwrites the earlier one, while payments add up: rows of 100 and 50.5
        // make 150.5.
        if (key == "A1") {
            report.opened = row.value(Count);
            report.consumed = row.value(Amount);
        } else if (key == "A2") {
            report.settled = row.value(Count);
        } else if (key == "A3") {
            report.unsettled = row.value(Count);
        } else {
            paid += amountOf(row);
        }
    }
    report.paid = paid.toText();
    // Only this count falls back to "0"; opened and unsettled stay absent without their rows.
    if (StringUtils::isEmpty(report.settled))
        report.settled = "0";
    return report;
}

} // namespace zebo
