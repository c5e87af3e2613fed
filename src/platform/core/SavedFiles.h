#pragma once
// Where saved files live beyond the process. On the desktop a file is kept once it is written.
// In the browser the game's folders are in memory, mirrored to the page's persistent storage
// (IndexedDB) by the page; each save asks for that copy.

namespace platform {

/// Says that the engine finished writing a file it keeps (preferences, settings, service
/// files). The browser build has the page copy its saved folders to persistent storage soon
/// after; elsewhere it does nothing.
void FilesSaved();

}  // namespace platform
