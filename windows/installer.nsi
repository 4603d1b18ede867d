; The Windows installer of Tavrin, made by scripts/build-windows with
; Debian's makensis:
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder of the programs> -DICON=<tavrin.ico>
;            -DOUTFILE=<TavrinSetup-1.0.0.exe> windows/installer.nsi
; It installs the programs' folder for all users (Program Files, as an
; administrator) or for the signed-in user alone (%LOCALAPPDATA%\Programs),
; chosen on its first page or with /AllUsers or /CurrentUser; adds a
; Start-menu entry, a desktop shortcut where chosen (or with /Desktop), and
; an uninstaller listed in Windows' installed programs. Silent with /S.
; A 64-bit installer (as the programs are): it runs where they run, and
; under Wine without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define PRODUCT "Tavrin"
!define PUBLISHER "Tavrin developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrin"
!define SETTINGS_KEY "Software\Tavrin"

Name "${PRODUCT} ${VERSION}"
Caption "${PRODUCT} ${VERSION} 安装"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${PUBLISHER}"

; For all users or for the current user (MultiUser): 64-bit Program Files.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrin.exe"
!define MUI_FINISHPAGE_RUN_TEXT "启动 Tavrin"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"



Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Tavrin（必需）" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\tavrin.exe"
  File "${STAGE}\trelvan-calc.exe"
  File "${STAGE}\libtrelvan.dll"
  File "${STAGE}\engineering-notes.md"
  File "${STAGE}\copyright.txt"
  ; The catalogues of the interface's languages beside the programs: the
  ; program's English and wxWidgets' Chinese (its stock texts).
  File /r "${STAGE}\locale"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Tavrin.lnk" "$INSTDIR\tavrin.exe" "" "$INSTDIR\tavrin.exe" 0 \
    SW_SHOWNORMAL "" "公路钢筋混凝土桥梁设计计算工具"

  ; Where it is installed, for the uninstaller and for the next installation.
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  ; Listed in Windows' installed programs.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Tavrin 桥梁设计计算工具"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrin.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Off unless chosen.
Section /o "桌面快捷方式" SectionDesktop
  CreateShortcut "$DESKTOP\Tavrin.lnk" "$INSTDIR\tavrin.exe" "" "$INSTDIR\tavrin.exe" 0
SectionEnd

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
  ; /Desktop chooses the desktop shortcut (for a silent installation).
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/Desktop" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "工具条、命令行计算器 trelvan-calc 和开始菜单项。"
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "在桌面上放一个 Tavrin 的快捷方式。"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; The user's remembered inputs (%APPDATA%\Tavrin) stay: they are the user's.
Section "Uninstall"
  Delete "$INSTDIR\tavrin.exe"
  Delete "$INSTDIR\trelvan-calc.exe"
  Delete "$INSTDIR\libtrelvan.dll"
  Delete "$INSTDIR\engineering-notes.md"
  Delete "$INSTDIR\copyright.txt"
  Delete "$INSTDIR\locale\en\LC_MESSAGES\tavrin.mo"
  RMDir "$INSTDIR\locale\en\LC_MESSAGES"
  RMDir "$INSTDIR\locale\en"
  Delete "$INSTDIR\locale\zh_CN\LC_MESSAGES\wxstd-3.2.mo"
  RMDir "$INSTDIR\locale\zh_CN\LC_MESSAGES"
  RMDir "$INSTDIR\locale\zh_CN"
  RMDir "$INSTDIR\locale"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tavrin.lnk"
  Delete "$DESKTOP\Tavrin.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
