#pragma once
// For the session's own use cases, not for the windows: the announcement a
// use case makes once it has put the game or its pays in place.
namespace Session {

// Tells every GameListener PaytableChanged.
void TellPaytableChanged();

}  // namespace Session
