#pragma once
// The rate buttons' one way to the game's store page: open it and remember, under "califi",
// that the player went there (the menu then hides its standing rate button).
namespace pelunix {

class Device;
class PreferenceStore;

void openStorePageToRate(Device& device, PreferenceStore& prefs);

}  // namespace pelunix
