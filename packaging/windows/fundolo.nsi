; The Windows installer of Fundolo (NSIS 3, Unicode): the program folder that
; scripts/windows/layout.sh lays out, for the current user or for all users
; (asked, or /CurrentUser and /AllUsers on the command line; /S installs
; silently), Start-menu entries for the program and its guide, the file types
; .nuk and .bek opened by Fundolo with its icon, and an uninstaller that removes
; all of it. Built by scripts/windows/package.sh:
;   makensis -DVERSION=0.7 -DDIST=PATH -DOUTFILE=PATH fundolo.nsi
; A 64-bit installer for the 64-bit program (it runs where the program runs).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define APP Fundolo
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
; Where an earlier install went decides the mode and the folder of the next one
; and of the uninstaller: HKLM for all users, HKCU for one.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "${APP}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${APP} ${VERSION} のインストーラー"
VIAddVersionKey /LANG=1041 "LegalCopyright" "The Fundolo developers (MIT License)"

!define MUI_ICON "${DIST}\fundolo.ico"
!define MUI_UNICON "${DIST}\fundolo.ico"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${DIST}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\fundolo.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "--desktop"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd
Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; A file type: TYPE (.nuk) as CLASS, described as TEXT, opened by the program.
!macro FileType TYPE CLASS TEXT
  WriteRegStr SHCTX "Software\Classes\${TYPE}" "" "${CLASS}"
  WriteRegStr SHCTX "Software\Classes\${TYPE}\OpenWithProgids" "${CLASS}" ""
  WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${TEXT}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\fundolo.ico,0"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\fundolo.exe" --desktop "%1"'
!macroend
!macro RemoveFileType TYPE CLASS
  ; The extension only while it is still ours: another program may have taken it.
  ReadRegStr $0 SHCTX "Software\Classes\${TYPE}" ""
  StrCmp $0 "${CLASS}" 0 +2
    DeleteRegValue SHCTX "Software\Classes\${TYPE}" ""
  DeleteRegValue SHCTX "Software\Classes\${TYPE}\OpenWithProgids" "${CLASS}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${TYPE}\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${TYPE}"
  DeleteRegKey SHCTX "Software\Classes\${CLASS}"
!macroend

Section "Fundolo"
  SetOutPath "$INSTDIR"
  File /r "${DIST}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu: the program (its working folder the documents folder, as
  ; from the desktop) and its guide.
  CreateDirectory "$SMPROGRAMS\${APP}"
  CreateShortcut "$SMPROGRAMS\${APP}\${APP}.lnk" "$INSTDIR\fundolo.exe" "--desktop" "$INSTDIR\fundolo.ico"
  CreateShortcut "$SMPROGRAMS\${APP}\${APP} の使い方.lnk" "$INSTDIR\help\help.htm"

  !insertmacro FileType ".nuk" "Fundolo.nuk" "Fundolo 布基礎のデータ"
  !insertmacro FileType ".bek" "Fundolo.bek" "Fundolo べた基礎のデータ"
  ; Explorer shows the new file types at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Fundolo developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\fundolo.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}\${APP}.lnk"
  Delete "$SMPROGRAMS\${APP}\${APP} の使い方.lnk"
  RMDir "$SMPROGRAMS\${APP}"
  !insertmacro RemoveFileType ".nuk" "Fundolo.nuk"
  !insertmacro RemoveFileType ".bek" "Fundolo.bek"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; What the installer put there; files the user added to the folder stay.
  RMDir /r "$INSTDIR\help"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\fonts"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\fundolo.ico"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  RMDir "$INSTDIR"
SectionEnd
