; The per-user installer of the Windows program, in Simplified Chinese: needs no administrator
; rights, installs into the user's own programs folder, adds a Start-menu shortcut (a desktop one
; if chosen) and an entry in the user's installed programs, whose uninstaller removes all of it
; and asks whether to remove the list files too (a silent uninstall keeps them).
; Made by tools/make-dist.sh, which defines VERSION, VERSION_NUMBERS (four numbers), FILES (the
; folder of the files to install), ICON and OUTFILE, and for a signed release SIGN, the command
; that signs a file given after it.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define NAME "Tavelin宝宝起名"
!define PUBLISHER "Tavelin软件"
!define PROGRAM "tavelin-namer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavelin-namer"
; Where the program keeps its four list files.
!define LISTS "$LOCALAPPDATA\tavelin-namer"

!ifdef SIGN
    !uninstfinalize `${SIGN} "%1"` = 0
!endif

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\tavelin-namer"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=2052 "ProductName" "${NAME}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "${NAME} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "Tavelin科技"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_WELCOMEPAGE_TEXT "此程序将引导你完成 ${NAME} ${VERSION} 的安装。$\r$\n$\r$\n安装不需要管理员权限：程序只为当前用户安装，装在你自己的文件夹里，不改动系统文件。$\r$\n$\r$\n点击“下一步(N)”继续。"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\使用说明.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "${NAME}" programSection
    SectionIn RO
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${FILES}\${PROGRAM}"
    File "${FILES}\使用说明.txt"
    File "${FILES}\许可证.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size Apps & Features shows, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "桌面快捷方式" desktopSection
    SetShellVarContext current
    CreateShortcut "$DESKTOP\${NAME}.lnk" "$INSTDIR\${PROGRAM}"
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$DESKTOP\${NAME}.lnk"
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\使用说明.txt"
    Delete "$INSTDIR\许可证.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    MessageBox MB_YESNO|MB_ICONQUESTION "是否同时删除程序保存的四个字表文件？$\r$\n（位于 ${LISTS}，程序下次启动时会重新写出。）" /SD IDNO IDNO keepLists
        Delete "${LISTS}\nzz.txt"
        Delete "${LISTS}\nhz.txt"
        Delete "${LISTS}\azz.txt"
        Delete "${LISTS}\ahz.txt"
        ; Left by a start that was ended while it wrote a list.
        Delete "${LISTS}\.*.tmp"
        RMDir "${LISTS}"
    keepLists:
SectionEnd
