#pragma once

// Installs Qt's own translations for the user's language, so that the texts the toolkit brings
// (the message box's OK button, the edit boxes' context menu) follow the locale like the rest
// of the desktop. A language without translations, or no translations installed, leaves them
// in English. Needs the application object.
void installToolkitTranslations();
