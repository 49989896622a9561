#pragma once
// A window that a modal window sits over cannot be used, so activating it
// (a click on it, the task bar) activates the modal window instead, as the
// system does for the disabled owner of a modal dialog; a minimised modal
// window is restored then.

// Installs the watch on the application (once).
void InstallModalActivation();
