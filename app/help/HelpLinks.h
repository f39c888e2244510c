// The program's help: one page per help topic, shipped with the program as
// HTML under share/quillmark. A topic's address keeps the shape of the help
// site it stands in for, below a local root folder:
//
//   English (and every language without pages of its own)  <root>/help/<page>/
//   Spanish, French, Italian   <root>/es/help-es/<page>-es/ (fr, it alike)
//
// Each page is a folder holding index.html. A Spanish, French or Italian
// page is used only when it exists; otherwise the English one. Nothing is
// cached: the interface language is read on every call.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace Quillmark5 {

// The folder the help addresses start from: the shipped data folder
// (share/quillmark) unless a test set another.
QString HelpRoot();
// Sets the root (empty: the shipped data folder again).
void SetHelpRoot(const QString &root);

// The page name of a topic, "" for a topic without a page.
QString HelpTopicSlug(int32_t topicId);
// Every topic that has a page, in ascending order.
std::vector<int32_t> HelpTopicIds();
// The topic's page folder in the current language (with a closing "/"), or
// "" when the topic has no page name.
QString HelpTopicUrl(int32_t topicId);
// The home folder: <root>/help/ (or the Spanish, French or Italian one when
// it exists).
QString HelpHomeUrl();

// Opens the home page and returns at once. When the desktop cannot open it,
// one message names the page's file, once the desktop's opener has ended.
void ShowHelpHome();
// Opens the topic's page, or the home page for a topic without one.
void ShowHelpTopic(int32_t topicId);
// F1 (key code 112) with no Shift, Ctrl or Alt (shift 0) opens the topic;
// anything else does nothing.
void HelpKeyUp(int32_t topicId, int16_t keyCode, int16_t shift);

// Dresses a dialog's help button: the "HELP_32" picture, the pointing-hand
// cursor and text 103001 trimmed as its tool tip. Never fails: a step that
// fails leaves the steps before it in effect.
void InitHelpIcon(QAbstractButton *button);

// F1 released anywhere in window (with no Shift, Ctrl or Alt) opens the
// topic that topic gives at that moment. The watcher lives as long as the
// window.
void InstallHelpKey(QWidget *window, std::function<int32_t()> topic);
void InstallHelpKey(QWidget *window, int32_t topicId);
// The same key running the window's own help action.
void InstallHelpKeyAction(QWidget *window, std::function<void()> action);

} // namespace Quillmark5
