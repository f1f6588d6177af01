#pragma once
// The account screen: the player's account id (copied to the clipboard on a tap), device id,
// name and VIP experience; the rename (free twice, then for gold), the referral reward, and the
// cloud copy of the save folder kept on the file server under a phone number. The save and
// restore buttons appear once the game server's user check granted them. One save or restore
// runs at a time; a restore's download can be cancelled, which leaves the save as it is, and a
// screen that goes stops its transfer (its client outlives it). A completed restore quits the
// game, and the restored folders replace the save folders at the next start.

#include <string>

#include "engine/Screen.h"

namespace dt {

class GameData;
class NewWork;

class AccPanel : public Screen {
public:
    static constexpr char kNoPhone[] = "请输入手机号码";
    static constexpr char kTooSoon[] = "读档时间需要间隔30天 , 当前无法进行再次读档!";
    static constexpr char kSaveFailed[] = "文件存档失败 , 请联系GM确认!";
    static constexpr char kSaved[] = "文件存档已完成!";
    static constexpr char kLoadFailed[] = "文件读档失败 , 请联系GM确认!";
    static constexpr char kUnpackFailed[] = "解压文件失败,请联系管理员!";
    static constexpr char kRestored[] = "文件读档已完成 , 需要重新打开游戏生效!";
    // Days that must lie between two restores.
    static constexpr int kRestoreInterval = 30;

    // The screen in use; set by the first one made and cleared with it.
    static AccPanel* ap;

    // `password` is the cloud-save archive's password.
    AccPanel(GameData& game, NewWork& server, std::string password);
    ~AccPanel() override;

    void OnCopy();
    void OnConfirm();
    void OnConfirm1();
    void DownLoad();
    // Closes the restore's confirmation, and stops its download when one is under way.
    void CancelDownLoad();
    void Save();
    void ReName();
    void GetReferee();

    // The local archive of the save or restore under way.
    const std::string& ArchivePath() const { return pah_; }
    bool Busy() const { return transfer_ != Transfer::None; }

protected:
    void Created() override;
    void Shown() override;

private:
    enum class Transfer { None, Save, Restore };

    void Saved();
    void NoSaved();
    void DownLoaded();
    void ExpZip();
    void Progress(float progress);
    // Marks a save or restore as under way, or none; the confirming buttons wait for its end.
    void SetTransfer(Transfer transfer);
    // The phone text of a field, or empty (with the toast) when it cannot name an archive.
    std::string PhoneOf(const InputField& field);
    // Stores the phone in the player as one operation; false, and told, when its write failed.
    bool StorePhone(const std::string& phone);
    std::string DataFolder() const;
    void Toast(const std::string& text) const;

    GameData& game_;
    NewWork& server_;
    std::string password_;
    std::string pah_;
    Transfer transfer_ = Transfer::None;

    Text accTxt_, deviceTxt_, vipTxt_, sliderTxt_;
    InputField nameTxt_, saveTxt_, loadTxt_;
    Widget loadPanel_, confirmPanel_, confirmPanel1_;
    Bar slider_;
    Button readBtn_, writeBtn_, loadOkBtn_, saveOkBtn_;
};

}  // namespace dt
