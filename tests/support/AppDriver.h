#pragma once

#include "orvanta/pages/mails/SingleMailItem.h"
#include "support/Driver.h"

namespace orvanta {
class OrvantaMain;
}

namespace orvanta::test {

/// Drives the whole application. It needs no test framework, so benchmarks use it too; they link orvanta_app_driver
/// and call registerAllClasses() first.
class AppDriver : public Driver {
public:
    /// Builds the application in the window and waits until the intro has given way to the home state.
    /// Does nothing when it is running already.
    void start();
    /// Only builds it; no time passes.
    void launch();
    /// Starts, signs in to a sample account through the form, and enters the desk page with the default position.
    /// Whoever is signed in is logged out first.
    void signIn(const QString& user = "demo");
    /// Fills in the form and taps its button, without waiting for the outcome.
    void submitSignIn(const QString& user, const QString& password);

    /// Requests a page as a link of that history level does, and waits for the transition.
    void openPage(const QString& id, int level = -1);
    /// Opens a letter list as its entry in the drawer does: "kartabl", "pishnevis", "ersalshodeHa" or a unique id.
    void openFolder(const QString& id);
    /// Taps the top-most button of that title in a pop-up's list, once the list is scrolled to it.
    void chooseFromList(const QString& title);
    /// A row of the letter list on the screen, counted from 0. It must have been built, and be near the view.
    static SingleMailItem& row(int index);
    /// The id of the history's top entry; "home" in the home state.
    static QString pageId();
    /// Types into the text pad of a letter's body, below its first line.
    void typeBody(QAnyStringView words);
    /// From the picture picker's first question on: a new picture of that file name, chosen in the gallery and named.
    void pickPicture(const QString& file, const QString& name);
    /// The interface text of a key.
    static QString text(const QString& key);
    static OrvantaMain& app();
    /// Gives the longest transition time to end, a dialog that is closing among them.
    static void finishTransition();

    /// What is typed into the sign-in form as the server's address.
    QString serverAddress;

private:
    bool launched_ = false;
};

} // namespace orvanta::test
