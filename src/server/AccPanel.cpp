/*
 * Runs the account screen: copying the account number, renaming, the referral request, and saving
 * to or restoring from the cloud under a phone number. A transfer first stores the phone, then
 * marks itself in transfer_, which blocks a second one and disables both confirm buttons, and then
 * hands the archive path pah_ to the network client. The client's callbacks finish the work: they
 * delete the temporary archive where one was made, release the mark and report the outcome. A
 * successful restore is the exception: it keeps the mark, closes the client and quits the game.
 */
#include "server/AccPanel.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "records/FileUtils.h"
#include "records/Utils.h"
#include "server/AccountRules.h"
#include "server/CloudSave.h"
#include "server/NewWork.h"
#include "state/GameData.h"

namespace dt {

// The first panel still alive, or null.
AccPanel* AccPanel::ap = nullptr;

namespace {
void RemoveFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}
}  // namespace

AccPanel::AccPanel(GameData& game, NewWork& server, std::string password)
    : Screen("server/AccPanel"), game_(game), server_(server), password_(std::move(password)) {
    // A second panel made while one is registered leaves the pointer alone, and the destructor
    // clears it only for the panel it points to.
    if (ap == nullptr) ap = this;
}

AccPanel::~AccPanel() {
    if (ap == this) ap = nullptr;
    // The client outlives the screen: a transfer under way must not call back into it.
    if (!Busy()) return;
    // The transfer is cancelled first, so that the client is done with the archive when it is
    // deleted.
    server_.CancelTransfers();
    RemoveFile(pah_);
}

void AccPanel::Created() {
    accTxt_ = Find<Text>("accTxt");
    deviceTxt_ = Find<Text>("deviceTxt");
    vipTxt_ = Find<Text>("vipTxt");
    nameTxt_ = Find<InputField>("nameTxt");
    saveTxt_ = Find<InputField>("saveTxt");
    loadTxt_ = Find<InputField>("loadTxt");
    loadPanel_ = Find("loadPanel");
    confirmPanel_ = Find("confirmPanel");
    confirmPanel1_ = Find("confirmPanel1");
    slider_ = Find<Bar>("slider");
    sliderTxt_ = Find<Text>("sliderTxt");
    readBtn_ = Find<Button>("readBtn");
    writeBtn_ = Find<Button>("writeBtn");

    // The fields are filled from the player record once, here; both phone fields start with the
    // same stored number.
    const PlayerDataEntity& player = game_.player;
    accTxt_.Set(std::to_string(player.id.Get()));
    deviceTxt_.Set(player.cpuSerial.Str());
    nameTxt_.Set(player.objName.Str());
    saveTxt_.Set(player.phone.Str());
    loadTxt_.Set(player.phone.Str());
    // Matches the fraction from 0 to 1 that Progress() passes on.
    slider_.SetRange(0, 1);
    Find<Text>("renameNoteTxt").Set(account::RenameNote());
    Find<Text>("cloudNoteTxt")
        .Set(fmt::format("以手机号码为名 , 把整个存档放到云端 ; 两次读档至少相隔{}天。", kRestoreInterval));

    Find<Button>("copyBtn").OnClick([this] { OnCopy(); });
    Find<Button>("renameBtn").OnClick([this] { ReName(); });
    Find<Button>("refereeBtn").OnClick([this] { GetReferee(); });
    readBtn_.OnClick([this] { OnConfirm(); });
    writeBtn_.OnClick([this] { OnConfirm1(); });
    loadOkBtn_ = Find<Button>("loadOkBtn");
    saveOkBtn_ = Find<Button>("saveOkBtn");
    loadOkBtn_.OnClick([this] { DownLoad(); });
    Find<Button>("loadCancelBtn").OnClick([this] { CancelDownLoad(); });
    saveOkBtn_.OnClick([this] { Save(); });
    Find<Button>("saveCancelBtn").OnClick([this] { confirmPanel1_.Hide(); });
}

void AccPanel::Shown() {
    const PlayerDataEntity& player = game_.player;
    vipTxt_.Set(fmt::format("{} / {}", player.vipexp.Get(), player.nextVexp.Get()));
    // Once granted in this run they stay.
    if (game_.isWrite == 1) writeBtn_.Show();
    if (game_.isRead == 1) readBtn_.Show();
    // The notice appears only while neither cloud button is available, so it has to be worked out
    // after both may have been shown.
    Find("cloudClosedTxt").SetActive(!writeBtn_.IsActive() && !readBtn_.IsActive());
}

void AccPanel::Toast(const std::string& text) const {
    game_.toast(text);
}

std::string AccPanel::DataFolder() const {
    return game_.fu->persistDataPath;
}

// The only place where the transfer state changes, which keeps the two confirm buttons in step
// with it.
void AccPanel::SetTransfer(Transfer transfer) {
    transfer_ = transfer;
    loadOkBtn_.SetInteractable(!Busy());
    saveOkBtn_.SetInteractable(!Busy());
}

void AccPanel::OnCopy() {
    SetClipboardText(accTxt_.Get());
    Toast("复制账号成功!");
}

void AccPanel::OnConfirm() {
    confirmPanel_.Show();
}

void AccPanel::OnConfirm1() {
    confirmPanel1_.Show();
}

// ---- Rename and referral ----

void AccPanel::ReName() {
    // When the rename is refused, nothing is sent.
    if (!account::Rename(game_, nameTxt_.Get())) return;
    const PlayerDataEntity& player = game_.player;
    try {
        // Sends the name now in the player record, not the text of the field. A failed request is
        // only logged, and the local rename stands.
        server_.ReName({{"UserID", std::to_string(player.id.Get())}, {"UserName", player.objName.Str()}});
    } catch (const std::exception& error) {
        LogError("ReName: {}", error.what());
    }
}

void AccPanel::GetReferee() {
    try {
        server_.GetReferee(game_.GetPlayerEntity2Dic());
    } catch (const std::exception& error) {
        LogError("GetReferee: {}", error.what());
    }
}

// ---- Cloud save ----

std::string AccPanel::PhoneOf(const InputField& field) {
    // An empty result means the number was refused and the player has been told; callers need only
    // test for empty.
    std::string phone = field.Get();
    if (!CloudSave::ValidPhone(phone)) {
        Toast(kNoPhone);
        return {};
    }
    return phone;
}

bool AccPanel::StorePhone(const std::string& phone) {
    // The operation has to open before the record changes, so that it spans both the assignment
    // and the write. Save() and DownLoad() go no further when it does not hold.
    GameData::Operation operation(game_);
    game_.player.phone = phone;
    game_.SavePlayerData();
    return operation.Holds();
}

void AccPanel::Save() {
    if (Busy()) return;
    const std::string phone = PhoneOf(saveTxt_);
    // The short-circuit matters: a refused number never reaches the player record.
    if (phone.empty() || !StorePhone(phone)) return;
    SetTransfer(Transfer::Save);
    loadPanel_.Show();
    pah_ = DataFolder() + "/" + phone + ".zip";
    // Clears an archive that an earlier attempt may have left under the same name.
    RemoveFile(pah_);
    // When packing fails, nothing is uploaded and the failure path resets the screen.
    if (!CloudSave::Pack(DataFolder(), pah_, password_, game_.clock)) return NoSaved();
    server_.UploadSave(pah_, phone + ".zip", [this](bool ok) { ok ? Saved() : NoSaved(); });
}

void AccPanel::Saved() {
    loadPanel_.Hide();
    confirmPanel1_.Hide();
    RemoveFile(pah_);
    SetTransfer(Transfer::None);
    // The archive is on the server whatever the day's write does.
    Toast(kSaved);
    GameData::Operation operation(game_);
    // Set only after the upload succeeded, so a failed one leaves the earlier date standing.
    game_.player.saveDate = game_.clock.Today();
    game_.SavePlayerData();
}

void AccPanel::NoSaved() {
    // The confirm panel stays open, so the player can try again at once.
    loadPanel_.Hide();
    RemoveFile(pah_);
    SetTransfer(Transfer::None);
    Toast(kSaveFailed);
}

void AccPanel::DownLoad() {
    if (Busy()) return;
    const std::string phone = PhoneOf(loadTxt_);
    if (phone.empty() || !StorePhone(phone)) return;
    if (const std::string last = game_.player.loadDate.Str(); !last.empty()) {
        try {
            // Counts calendar days, not hours: a last restore on "20240131" seen on 2024-02-01
            // gives 1. A last date later than today gives a negative count, which is also below
            // the interval and so refused.
            const int days = Utils::DateDiff(Utils::Convert2Date(last), Utils::DateOf(game_.clock.Local()));
            if (days < kRestoreInterval) return Toast(kTooSoon);
        } catch (const std::invalid_argument&) {
            // A date that cannot be read counts as none.
            LogWarning("cloud restore: the last restore date {} is not a date", last);
        }
    }
    // From here on the transfer counts as running; the refusals above return before it, so they
    // have nothing to undo.
    SetTransfer(Transfer::Restore);
    pah_ = DataFolder() + "/" + phone + ".zip";
    Progress(0);
    server_.DownLoadSave(
        pah_, phone, [this](float progress) { Progress(progress); },
        [this](bool ok) { ok ? ExpZip() : DownLoaded(); });
}

void AccPanel::CancelDownLoad() {
    confirmPanel_.Hide();
    // Closing this panel must not stop an upload, so only a running restore is cancelled.
    if (transfer_ != Transfer::Restore) return;
    // The download stops without calling back: nothing is written, and the game goes on.
    server_.CancelTransfers();
    Progress(0);
    SetTransfer(Transfer::None);
}

void AccPanel::Progress(float progress) {
    slider_.SetValue(progress);
    // A fraction of 0.4567 shows as "45.67%"; from 1 upwards the text is fixed at "100%".
    sliderTxt_.Set(progress >= 1 ? std::string("100%") : fmt::format("{:.2f}%", progress * 100));
}

// Reached when the download fails; a finished one goes to ExpZip() instead.
void AccPanel::DownLoaded() {
    loadPanel_.Hide();
    SetTransfer(Transfer::None);
    Toast(kLoadFailed);
}

void AccPanel::ExpZip() {
    const bool staged =
        std::filesystem::exists(pah_) && CloudSave::Stage(DataFolder(), pah_, password_, game_.clock.Today());
    // Removed whether or not staging worked, since the archive is not needed after this point.
    RemoveFile(pah_);
    if (!staged) {
        SetTransfer(Transfer::None);
        return Toast(kUnpackFailed);
    }
    confirmPanel_.Hide();
    // The restored folders take the save's place at the next start, before anything reads them,
    // so nothing this run still writes can reach them. Until the game ends no other save or
    // restore starts, and the client sends nothing more.
    server_.Close();
    Toast(kRestored);
    Engine::Current()->Quit();
}

}  // namespace dt
