#pragma once
// The toolkit's own texts (the standard buttons of message boxes, the file and print dialogs) in
// Japanese, as the program's own texts are, whatever the system's locale.
class QCoreApplication;

namespace dorvo::app {

// Loads Qt's Japanese translations into the application; false when they are not installed
// (the standard dialogs then stay in English).
bool InstallJapaneseTranslations(QCoreApplication& app);

}  // namespace dorvo::app
