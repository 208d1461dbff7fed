#include "data/backend/paid_diamonds.h"

#include <algorithm>

#include "data/backend/backend_manager.h"
#include "data/save/save_data.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep::PaidDiamonds {
namespace {

PendingPaidSpend& Note() { return SaveData::Data().PendingSpend(); }

/// Subtracting nothing answers with the balance.
void ReadBalance(OnBackendResult<int> onRead, OnBackendError onError) {
  BackendManager::Instance().SubtractDiamonds(0, std::move(onRead), std::move(onError));
}

/// How many of the noted diamonds the backend has taken, by a balance read after the note.
int TakenOf(const PendingPaidSpend& note, int balance) {
  return std::clamp(note.backendBefore - balance, 0, note.amount);
}

/// Gives back what was taken for a purchase that will not be granted, and clears the note.
void GiveBack(int taken) {
  if (const int given = SaveData::Data().Diamonds().MakeFree(taken)) {
    Log::Info("{} paid diamonds taken for a purchase that was not saved are free ones now", given);
  }
  Note() = {};
  SaveData::TrySaveMain();
}

}  // namespace

void Settle(std::function<void()> onSettled, OnBackendError onError) {
  if (Note().amount == 0) {
    if (onSettled) onSettled();
    return;
  }
  ReadBalance(
      [onSettled = std::move(onSettled)](int balance) {
        GiveBack(TakenOf(Note(), balance));
        if (onSettled) onSettled();
      },
      std::move(onError));
}

void Take(int amount, std::function<void()> onTaken, OnBackendError onRefused) {
  const auto ask = [amount, onTaken, onRefused](int balance) {
    Note() = {.amount = amount, .backendBefore = balance};
    try {
      SaveData::SaveMain();
    } catch (const StorageError& error) {
      Note() = {};
      return onRefused({.call = "save", .code = "notSaved", .message = error.what()});
    }
    const auto taken = [onTaken](int) {
      Note() = {};
      onTaken();
    };
    // Without an answer the backend may still have taken them: the balance tells.
    const auto unanswered = [onTaken, onRefused](const BackendError& error) {
      const auto read = [onTaken, onRefused, error](int balance) {
        const int taken = TakenOf(Note(), balance);
        if (taken == Note().amount) {
          Note() = {};
          return onTaken();
        }
        GiveBack(taken);
        onRefused(error);
      };
      ReadBalance(read, [onRefused, error](const BackendError&) { onRefused(error); });
    };
    BackendManager::Instance().SubtractDiamonds(amount, taken, unanswered);
  };
  Settle([ask, onRefused] { ReadBalance(ask, onRefused); }, onRefused);
}

}  // namespace Chainkeep::PaidDiamonds
