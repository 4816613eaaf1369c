#pragma once

#include "base/Callback.h"
#include "base/Text.h"

namespace zebo {

/// A guest of the front office (FO), to whose account a bill can be posted.
struct FoGuest {
    Text guestNum;
    Text guestName;
    Text guestVIPStatus;
    Text creditLimit;
    Text payMethod;
    bool noPost = false; ///< Only shown: the server decides.
    Text hotelId;
    QString roomNum; ///< The text that found the guest, as it was typed. A posting names it as the room.
};

/// Asks the server for the guests in the house that a text finds.
void findGuests(const QString &text, Callback<QList<FoGuest>> found);

/// What the waiter is told of the reply to a posting, which is never blank; absent when the bill is settled.
Text postingRefusal(const Text &reply);

} // namespace zebo
