// The tool's console texts. The two Chinese lines exist in UTF-8 and in GBK (code page 936); the
// Windows build prints GBK, which a Chinese Windows console shows as it is, and every other build
// prints UTF-8.
#pragma once

namespace nw::xip {

struct ChineseTexts {
    const char *argument_count;  // one %d: the number of arguments
    const char *usage;
};

inline constexpr ChineseTexts kUtf8Texts{
    "总有%d个命令行参数\n",
    "命令参数中请加上源文件名和目的文件名，比如：norvelle_xip_tool.exe s.bin xip_init.bin "
    "download\n",
};

inline constexpr ChineseTexts kGbkTexts{
    "\xd7\xdc\xd3\xd0%d\xb8\xf6\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\n",
    "\xc3\xfc\xc1\xee\xb2\xce\xca\xfd\xd6\xd0\xc7\xeb\xbc\xd3\xc9\xcf\xd4\xb4\xce\xc4\xbc\xfe"
    "\xc3\xfb\xba\xcd\xc4\xbf\xb5\xc4\xce\xc4\xbc\xfe\xc3\xfb\xa3\xac\xb1\xc8\xc8\xe7\xa3\xba"
    "norvelle_xip_tool.exe s.bin xip_init.bin download\n",
};

#ifdef _WIN32
inline constexpr const ChineseTexts &kTexts = kGbkTexts;
#else
inline constexpr const ChineseTexts &kTexts = kUtf8Texts;
#endif

inline constexpr const char *kAllocationFailed = "malloc memory fail !\n";
inline constexpr const char *kCannotOpen = "\nCan not open the path: %s \n";
inline constexpr const char *kCannotRead = "\nCan not read the path: %s \n";
inline constexpr const char *kCannotWrite = "\nCan not write the path: %s \n";
// path, its size, the limit
inline constexpr const char *kInitTooLarge =
    "\nThe init image %s is %llu bytes, more than the %u bytes of the flash init area \n";
inline constexpr const char *kSuccess = "updata file success !\n";

}  // namespace nw::xip
