#pragma once
// The game's compiled-in configuration: versions, server paths, the cipher key and the counts,
// limits and ratios that several rules share. The two server base addresses are set once at
// start by the program; everything else is fixed when it is built.

#include <cstdint>
#include <string>
#include <string_view>

#include "build/BuildSettings.h"

namespace dt {

struct Content {
    // Versions
    static constexpr std::string_view SHOW_VERSION = "V1.7R";
    static constexpr std::string_view VERSION = "V1.1_Released1_8";

    // Base addresses (scheme, host and port, no trailing slash); the paths below are appended as
    // they stand.
    static const std::string& SERVERS_URL();
    static const std::string& SERVERS_FILESURL();
    // Called once by the program at start, from its command line or the build's defaults.
    static void SetServers(std::string gameServer, std::string fileServer);

    static constexpr std::string_view REGISTER_URL = "/Qmt/AddUser";
    static constexpr std::string_view CHECK_USER = "/Qmt/FindUser";
    static constexpr std::string_view NEW_NOTICE = "/Qmt/NewNotice";
    static constexpr std::string_view UPLOAD_PLAYER_URL = "/Qmt/UploadPlayerEntity";
    static constexpr std::string_view GET_REFEREE = "/Qmt/RefereeReward";
    // Serves both the ladder-level upload and the rank fetch.
    static constexpr std::string_view UPLOAD_MAXSKYLEVEL = "/Qmt/HeightRank";
    static constexpr std::string_view GET_BUYITEMS = "/Qmt/GetBuyItems";
    static constexpr std::string_view RE_NAME = "/Qmt/ReName";
    static constexpr std::string_view UPLOAD_REDCOUNT = "/Qmt/UpLoadRedCount";
    static constexpr std::string_view UPLOAD_AUTOCACL = "/Qmt/AutoCountUpdate";
    static constexpr std::string_view UPLOAD_TITLE_EXP = "/Qmt/UploadTitleLevel";
    static constexpr std::string_view GET_CODE = "/Qmt/RunCode";
    static constexpr std::string_view UPLOAD_USER_SAVE = "/Home/FileUpload";
    static constexpr std::string_view UPLOAD_USER_DOWN = "/src/";

    // The AES key text of saves, server bodies and the packed drop table: 16 bytes, a build
    // setting. Never logged.
    static constexpr std::string_view KEY = build::kKey;

    // Counts and limits
    static constexpr std::int32_t BAG_EQUIP_COUNT = 158;
    static constexpr std::int32_t MAP_ENEMY_COUNT = 9;
    static constexpr std::int32_t BASE_AUTOENEMY_COUNT = 10;
    static constexpr std::int32_t BOSS1_COUNT = 21;
    static constexpr std::int32_t Title_COUNT = 45;
    static constexpr std::int32_t MAKE_COUNT = 70;
    static constexpr std::int32_t SHOP_COUNT = 33;
    static constexpr std::int32_t CONVERT_COUNT = 10;
    static constexpr std::int32_t CONVERT_RED_COUNT = 36;
    static constexpr std::int32_t POWER_MAX_LEVEL = 18;
    static constexpr std::int32_t RED_POWER_NUMBER = 3;
    static constexpr std::int32_t LOOK_GLOD = 6;
    static constexpr std::int32_t ATTR_DROPDAY_COUNT = 6;
    static constexpr std::int32_t SKY_EQUIP_LEVEL = 390;
    static constexpr std::int32_t RESET_PLAYER_SKY = 380;
    static constexpr std::int64_t RESET_PLAYER_SER = 10000000000;

    // Enemy scaling
    static constexpr float AD_BAS_RATIO = 1.0F;
    static constexpr std::int32_t ADX_BAS_LEVEL = 1;
    static constexpr std::int32_t ADX_BAS_HPRATIO = 250;
    static constexpr std::int32_t ADX_BAS_AKRATIO = 100;
    static constexpr std::int32_t ADX_BAS_BKRATIO = 50;

    // The rectangle in screen units where stage enemies and bonus buttons are placed; the
    // vertical range is not symmetric.
    static constexpr std::int32_t MAP_MIN_X = -330;
    static constexpr std::int32_t MAP_MAX_X = 330;
    static constexpr std::int32_t MAP_MIN_Y = -120;
    static constexpr std::int32_t MAP_MAX_Y = 140;
};

static_assert(Content::KEY.size() == 16, "the AES key text must be 16 bytes");

}  // namespace dt
