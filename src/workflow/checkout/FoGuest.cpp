/*
 * Turns the server's rows into guests and its posting replies into messages. findGuests delivers
 * through its callback, which gets an empty list when there are no rows.
 */
#include "workflow/checkout/FoGuest.h"

#include "base/StringUtils.h"
#include "remote/facade/PosMasterFacade.h"

namespace zebo {

namespace {

constexpr auto Posted = "0";

FoGuest guestOf(const amf::Value &row, const QString &searchText)
{
    return {
        .guestNum = row[u"guestNum"].toText(),
        .guestName = row[u"guestName"].toText(),
        .guestVIPStatus = row[u"guestVIPStatus"].toText(),
        .creditLimit = row[u"creditLimit"].toText(),
        .payMethod = row[u"payMethod"].toText(),
        .noPost = row[u"noPost"].toBool(),
        .hotelId = row[u"hotelId"].toText(),
        .roomNum = searchText,
    };
}

} // namespace

void findGuests(const QString &text, Callback<QList<FoGuest>> found)
{
    // The search uses the trimmed text, but guestOf gets the text as typed: " 801 " searches for
    // "801" and is kept with its blanks in roomNum.
    PosMasterFacade::getFoFkList(StringUtils::trim(text), "", [text, found](const amf::Values &rows) {
        QList<FoGuest> guests;
        for (const amf::Value &row : rows)
            guests.append(guestOf(row, text));
        found(guests);
    });
}

Text postingRefusal(const Text &reply)
{
    // Only the exact text "0" means posted; a blank or absent reply counts as a refusal and gets
    // the fallback wording.
    if (reply == Posted)
        return {};
    return StringUtils::hasText(reply) ? reply : Text("挂账未成功，服务器未说明原因");
}

} // namespace zebo
