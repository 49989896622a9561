#pragma once
// How a transfer of this layer ended. The object that ran it keeps the system
// error of a failure (LastError), as the calls it stands in for did.

enum class IoStatus {
    Done,         // the transfer completed (a read that ends on a quiet line may be short)
    TimedOut,     // the time limit passed first; a count tells what was moved
    Interrupted,  // one of the caller's events broke the wait
    Closed,       // the device or the peer went away
    Failed,       // the system refused; see LastError
};
