/*
 * Writes small shell scripts suited to the running desktop session. A ScriptTemplateSession says
 * whether the session is Wayland, which desktops it names and which programs are installed, and
 * each builder picks its commands from that. A builder returns nothing when the session lacks what
 * it needs, and offeredScriptTemplates uses exactly that to decide what to offer. The enum's names
 * and its list of values serve for lookup and for display.
 */
#include "actions/ScriptTemplate.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace velmora {

namespace {

// Heads each generated script, and is what makes ScriptSourceKind classify it as shell.
const QString shellLine = QStringLiteral("#!/bin/sh\n");

// The command that reads the script's standard input onto the clipboard; empty when there is none.
QString copyCommand(const ScriptTemplateSession& session) {
    // The session type decides before the installed programs do: on Wayland an installed xclip is
    // not considered, and without wl-copy there is no command.
    if (session.wayland)
        return session.hasProgram(QStringLiteral("wl-copy")) ? QStringLiteral("wl-copy") : QString();
    if (session.hasProgram(QStringLiteral("xclip"))) return QStringLiteral("xclip -selection clipboard");
    if (session.hasProgram(QStringLiteral("xsel"))) return QStringLiteral("xsel --clipboard --input");
    return {};
}

std::optional<QString> clearClipboardScript(const ScriptTemplateSession& session) {
    QString command;
    // Each branch repeats the session test, so wl-copy installed in an X11 session does not keep
    // xclip or xsel from being tried.
    if (session.wayland && session.hasProgram(QStringLiteral("wl-copy")))
        command = QStringLiteral("wl-copy --clear");
    else if (!session.wayland && session.hasProgram(QStringLiteral("xclip")))
        command = QStringLiteral("xclip -selection clipboard -i /dev/null");
    else if (!session.wayland && session.hasProgram(QStringLiteral("xsel")))
        command = QStringLiteral("xsel --clipboard --clear");
    else
        return std::nullopt;
    return shellLine + QStringLiteral("# Empties the clipboard.\nexec ") + command;
}

// The title of the window in front, where the session lets a script read it.
QString activeTitleCommand(const ScriptTemplateSession& session) {
    if (!session.wayland)
        return session.hasProgram(QStringLiteral("xdotool"))
                   ? QStringLiteral("xdotool getactivewindow getwindowname")
                   : QString();
    // Both programs are needed, as swaymsg prints the window tree and jq searches it. The filter
    // visits every value in the tree, the question mark skips those that have no fields, and the
    // name of the focused node is printed.
    if (session.isDesktop("sway") && session.hasProgram(QStringLiteral("swaymsg")) &&
        session.hasProgram(QStringLiteral("jq")))
        return QStringLiteral("swaymsg -t get_tree | jq -r '.. | select(.focused? == true) | .name'");
    return {};
}

// File managers show their folder in the title: the whole path (PCManFM, or Thunar and Dolphin when
// set to), or the folder's name before " - " or " — " and the program's name.
std::optional<QString> copyCurrentPathScript(const ScriptTemplateSession& session) {
    const QString title = activeTitleCommand(session);
    const QString copy = copyCommand(session);
    // Reading the title and writing the clipboard are both essential, so lacking either withdraws
    // the template.
    if (title.isEmpty() || copy.isEmpty()) return std::nullopt;
    // Tries the whole title first, then the part before the first separator. With "docs - Files"
    // it tests $HOME/docs - Files, then $HOME/docs, and copies the first that is a directory. A
    // leading slash keeps the path as it is, and a leading tilde becomes $HOME. The two-argument
    // arg fills %1 and %2 in one pass; the shell's own %% and %s stay because no digit follows, so
    // a percent sign with a digit must not be added to this text.
    return shellLine +
           QStringLiteral(
               "# Copies the folder of the file manager window in front, where its title names it.\n"
               "title=$(%1) && [ -n \"$title\" ] || exit 1\n"
               "for folder in \"$title\" \"${title%% - *}\" \"${title%% \u2014 *}\"; do\n"
               "    case $folder in\n"
               "        /*) ;;\n"
               "        \"~\"*) folder=$HOME${folder#\"~\"} ;;\n"
               "        *) folder=$HOME/$folder ;;\n"
               "    esac\n"
               "    if [ -d \"$folder\" ]; then\n"
               "        printf '%s' \"$folder\" | %2\n"
               "        exit\n"
               "    fi\n"
               "done\n"
               "echo \"No folder in the window in front: $title\" >&2\n"
               "exit 1")
               .arg(title, copy);
}

// Only desktops whose panel can be restarted without ending the session.
std::optional<QString> restartPanelScript(const ScriptTemplateSession& session) {
    QString command;
    // A desktop counts only together with the programs its command needs, and the first match wins
    // if the session names several. The MATE panel is started in the background in a session of
    // its own with its output discarded, so the script can end while the panel runs on. The KDE
    // command quits the old shell before starting the new one.
    if (session.isDesktop("XFCE") && session.hasProgram(QStringLiteral("xfce4-panel")))
        command = QStringLiteral("exec xfce4-panel --restart");
    else if (session.isDesktop("KDE") && session.hasProgram(QStringLiteral("kquitapp5")) &&
             session.hasProgram(QStringLiteral("kstart5")))
        command = QStringLiteral("kquitapp5 plasmashell\nexec kstart5 plasmashell");
    else if (session.isDesktop("MATE") && session.hasProgram(QStringLiteral("mate-panel")))
        command = QStringLiteral("setsid mate-panel --replace >/dev/null 2>&1 &");
    else if (session.isDesktop("sway") && session.hasProgram(QStringLiteral("swaymsg")))
        command = QStringLiteral("exec swaymsg reload"); // starts the bars again
    else
        return std::nullopt;
    return shellLine + QStringLiteral("# Restarts the desktop's panel.\n") + command;
}

} // namespace

ScriptTemplateSession ScriptTemplateSession::current() {
    ScriptTemplateSession session;
    // A variable that is set but empty counts as no Wayland.
    session.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // "ubuntu:GNOME" becomes two entries, and isDesktop accepts either of them.
    session.desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Searches the path on each call and remembers nothing, so a program installed later is found
    // by the same session object.
    session.hasProgram = [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    };
    return session;
}

bool ScriptTemplateSession::isDesktop(const char* name) const {
    // Compares whole entries without regard to case: "kde" matches KDE, but part of a name does
    // not.
    return desktops.contains(QLatin1String(name), Qt::CaseInsensitive);
}

// scriptTemplateFromString compares against these names, so changing one changes what it accepts.
QString toString(ScriptTemplate value) {
    switch (value) {
    case ScriptTemplate::restartPanel:
        return QStringLiteral("restartPanel");
    case ScriptTemplate::copyCurrentPath:
        return QStringLiteral("copyCurrentPath");
    case ScriptTemplate::clearClipboard:
        return QStringLiteral("clearClipboard");
    }
    return {};
}

std::optional<ScriptTemplate> scriptTemplateFromString(const QString& raw) {
    // The match is exact, including case; an unknown name gives nothing.
    for (auto value : allScriptTemplates())
        if (toString(value) == raw) return value;
    return std::nullopt;
}

const std::vector<ScriptTemplate>& allScriptTemplates() {
    // The order here is the order in which templates are offered. A new enum value must be added
    // here as well as to the switches, or it is neither found by name nor offered.
    static const std::vector<ScriptTemplate> all = {
        ScriptTemplate::restartPanel, ScriptTemplate::copyCurrentPath, ScriptTemplate::clearClipboard};
    return all;
}

QString displayName(ScriptTemplate value) {
    // The texts are written out as literals in each call because Qt's translation tools collect
    // them from the source.
    switch (value) {
    case ScriptTemplate::restartPanel:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Restart Panel",
                                           "Script template name");
    case ScriptTemplate::copyCurrentPath:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Copy Current Path",
                                           "Script template name");
    case ScriptTemplate::clearClipboard:
        return QCoreApplication::translate("velmora::ScriptTemplate", "Clear Clipboard",
                                           "Script template name");
    }
    return {};
}

// An empty result means that this session cannot run the template, not that an error occurred.
std::optional<QString> scriptText(ScriptTemplate value, const ScriptTemplateSession& session) {
    switch (value) {
    case ScriptTemplate::restartPanel:
        return restartPanelScript(session);
    case ScriptTemplate::copyCurrentPath:
        return copyCurrentPathScript(session);
    case ScriptTemplate::clearClipboard:
        return clearClipboardScript(session);
    }
    return std::nullopt;
}

std::vector<ScriptTemplate> offeredScriptTemplates(const ScriptTemplateSession& session) {
    std::vector<ScriptTemplate> offered;
    // Builds each script and discards the text, so with an unchanged session an offered template
    // is one scriptText can deliver.
    for (ScriptTemplate value : allScriptTemplates())
        if (scriptText(value, session)) offered.push_back(value);
    return offered;
}

} // namespace velmora
