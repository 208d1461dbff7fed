#pragma once

#include <functional>

#include "platform/net/backend_error.h"

namespace Chainkeep {

/// Takes paid diamonds at the backend, which holds them, so that a stop at any moment of a purchase loses
/// none. Before the backend is asked, the record notes the spend with the balance read just before, and is
/// saved; the purchase itself is then saved with the note cleared. A note that outlives its purchase (the
/// game stopped, or the backend's answer and the balance are both lost) is settled by reading the balance
/// again: diamonds that the backend took for a purchase that the record never saw come back as free ones.
namespace PaidDiamonds {

/// Asks the backend to take `amount`, first settling any note. `onTaken` runs once it has, with the note
/// cleared: it must take the diamonds from the record and save them together. `onRefused` runs if the backend
/// refused or could not be reached; then nothing was taken, or it will be given back. One at a time: the
/// record has room for one note.
void Take(int amount, std::function<void()> onTaken, OnBackendError onRefused);

/// Settles a note left from before; `onSettled` runs at once when there is none. Saves if it changed
/// anything.
void Settle(std::function<void()> onSettled = {}, OnBackendError onError = {});

}  // namespace PaidDiamonds
}  // namespace Chainkeep
