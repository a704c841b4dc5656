; Pelorin's own texts in its setup and uninstaller, each in its six languages side by side, in
; this order: English (United States), German, French, Spanish (the modern sort), Italian and
; Japanese. NSIS's own texts (buttons, captions, its standard pages) come from its language files,
; which Pelorin.nsi loads before this file. One text a PelorinText, which gives each language its
; LangString: a text lacking a language is a wrong number of arguments, and fails the build.
;
; "$\"" is a quotation mark, "$\r$\n" a line break; $-names are filled in as the text is shown. A
; text the script appends to another starts with its own joint: a blank in the languages that put
; one between sentences, none in Japanese. French sets a no-break space before ":", ";" and "?"
; and inside « », as the program's own French texts do.

!macro PelorinText NAME EN DE FR ES IT JA
    LangString ${NAME} ${LANG_ENGLISH} "${EN}"
    LangString ${NAME} ${LANG_GERMAN} "${DE}"
    LangString ${NAME} ${LANG_FRENCH} "${FR}"
    LangString ${NAME} ${LANG_SPANISHINTERNATIONAL} "${ES}"
    LangString ${NAME} ${LANG_ITALIAN} "${IT}"
    LangString ${NAME} ${LANG_JAPANESE} "${JA}"
!macroend

; The Start-menu entry that makes Pelorin the opener, as its file is named: OPENER_LINK_<language>
; for the setup and the uninstaller, which remove every language's, and $(OpenerLinkName).
!macro PelorinLinkName EN DE FR ES IT JA
    !define OPENER_LINK_English "${EN}"
    !define OPENER_LINK_German "${DE}"
    !define OPENER_LINK_French "${FR}"
    !define OPENER_LINK_Spanish "${ES}"
    !define OPENER_LINK_Italian "${IT}"
    !define OPENER_LINK_Japanese "${JA}"
    !insertmacro PelorinText OpenerLinkName "${EN}" "${DE}" "${FR}" "${ES}" "${IT}" "${JA}"
!macroend

!insertmacro PelorinLinkName \
    "Make Pelorin the opener of handheld files" \
    "Pelorin als Standardprogramm für Handheld-Dateien festlegen" \
    "Définir Pelorin comme programme par défaut des fichiers pour ordinateur de poche" \
    "Establecer Pelorin como programa predeterminado para los archivos del dispositivo de bolsillo" \
    "Imposta Pelorin come programma predefinito dei file per palmare" \
    "Pelorin をハンドヘルド用ファイルの既定のプログラムにする"

!insertmacro PelorinText OpenerLinkComment \
    "Asks whether Pelorin should open .prc, .pdb and .pqa files when you double-click one" \
    "Fragt, ob Pelorin .prc-, .pdb- und .pqa-Dateien öffnen soll, wenn Sie darauf doppelklicken" \
    "Demande si Pelorin doit ouvrir les fichiers .prc, .pdb et .pqa lorsque vous double-cliquez dessus" \
    "Pregunta si Pelorin debe abrir los archivos .prc, .pdb y .pqa al hacer doble clic en uno de ellos" \
    "Chiede se Pelorin deve aprire i file .prc, .pdb e .pqa quando si fa doppio clic su uno di essi" \
    ".prc、.pdb、.pqa ファイルをダブルクリックしたときに Pelorin で開くかどうかを確認します"

; Shared by the setup and the uninstaller.
!insertmacro PelorinText PelorinOpen \
    "Pelorin is open: close its window and press Retry." \
    "Pelorin ist geöffnet: Schließen Sie das Fenster, und klicken Sie auf „Wiederholen“." \
    "Pelorin est ouvert : fermez sa fenêtre, puis cliquez sur Réessayer." \
    "Pelorin está abierto: cierre su ventana y haga clic en Reintentar." \
    "Pelorin è aperto: chiuderne la finestra e fare clic su Riprova." \
    "Pelorin が開いています。ウィンドウを閉じてから [再試行] をクリックしてください。"

!insertmacro PelorinText AccountYours \
    "your account" \
    "Ihr Konto" \
    "votre compte" \
    "su cuenta" \
    "l'account in uso" \
    "お使いのアカウント"

!insertmacro PelorinText AccountYoursNamed \
    "your account ($SetupAccount)" \
    "Ihr Konto ($SetupAccount)" \
    "votre compte ($SetupAccount)" \
    "su cuenta ($SetupAccount)" \
    "l'account in uso ($SetupAccount)" \
    "お使いのアカウント ($SetupAccount)"

!insertmacro PelorinText AccountAdministrator \
    "the administrator's account ($SetupAccount)" \
    "das Administratorkonto ($SetupAccount)" \
    "le compte de l'administrateur ($SetupAccount)" \
    "la cuenta del administrador ($SetupAccount)" \
    "l'account dell'amministratore ($SetupAccount)" \
    "管理者のアカウント ($SetupAccount)"

!insertmacro PelorinText NotAdministrator \
    "Pelorin's setup and uninstaller need an administrator: Pelorin.exe lives in the HotSync software's folder, which every user of this PC shares. Start it again as an administrator (on Windows Vista and later: right-click it, Run as administrator)." \
    "Setup und Deinstallation von Pelorin erfordern Administratorrechte: Pelorin.exe liegt im Ordner der HotSync-Software, den alle Benutzer dieses PCs gemeinsam verwenden. Starten Sie das Programm erneut als Administrator (ab Windows Vista: mit der rechten Maustaste darauf klicken und „Als Administrator ausführen“ wählen)." \
    "Le programme d'installation et le programme de désinstallation de Pelorin nécessitent des droits d'administrateur : Pelorin.exe se trouve dans le dossier du logiciel HotSync, que partagent tous les utilisateurs de ce PC. Relancez-le en tant qu'administrateur (sous Windows Vista et versions ultérieures : cliquez dessus avec le bouton droit, puis choisissez Exécuter en tant qu'administrateur)." \
    "El programa de instalación y el desinstalador de Pelorin requieren permisos de administrador: Pelorin.exe está en la carpeta del software HotSync, que comparten todos los usuarios de este equipo. Vuelva a iniciarlo como administrador (en Windows Vista y versiones posteriores: haga clic en él con el botón secundario y elija Ejecutar como administrador)." \
    "Il programma di installazione e quello di disinstallazione di Pelorin richiedono i privilegi di amministratore: Pelorin.exe si trova nella cartella del software HotSync, condivisa da tutti gli utenti di questo PC. Avviarlo di nuovo come amministratore (in Windows Vista e versioni successive: fare clic su di esso con il pulsante destro del mouse e scegliere Esegui come amministratore)." \
    "Pelorin のセットアップとアンインストールには管理者の権限が必要です。Pelorin.exe は、この PC のすべてのユーザーが共有する HotSync ソフトウェアのフォルダーに置かれます。管理者としてもう一度起動してください (Windows Vista 以降では、右クリックして [管理者として実行] を選びます)。"

; The setup's first pages and its components.
!insertmacro PelorinText LicenseBottom \
    "Pelorin is free software under this licence. Press Next to continue." \
    "Pelorin ist freie Software unter dieser Lizenz. Klicken Sie auf „Weiter“, um fortzufahren." \
    "Pelorin est un logiciel libre distribué sous cette licence. Cliquez sur Suivant pour continuer." \
    "Pelorin es software libre distribuido bajo esta licencia. Haga clic en Siguiente para continuar." \
    "Pelorin è software libero distribuito con questa licenza. Fare clic su Avanti per continuare." \
    "Pelorin はこのライセンスのもとで配布されるフリー ソフトウェアです。続行するには [次へ] をクリックしてください。"

!insertmacro PelorinText UpgradeHeader \
    "Pelorin $EarlierVersion is installed: this setup replaces it with Pelorin ${VERSION} and keeps every user's settings." \
    "Pelorin $EarlierVersion ist installiert: Dieses Setup ersetzt es durch Pelorin ${VERSION} und behält die Einstellungen aller Benutzer bei." \
    "Pelorin $EarlierVersion est installé : ce programme d'installation le remplace par Pelorin ${VERSION} et conserve les paramètres de chaque utilisateur." \
    "Pelorin $EarlierVersion está instalado: este programa de instalación lo reemplaza por Pelorin ${VERSION} y conserva la configuración de todos los usuarios." \
    "Pelorin $EarlierVersion è installato: questo programma di installazione lo sostituisce con Pelorin ${VERSION} e mantiene le impostazioni di tutti gli utenti." \
    "Pelorin $EarlierVersion がインストールされています。このセットアップは、すべてのユーザーの設定を残したまま Pelorin ${VERSION} に置き換えます。"

!insertmacro PelorinText ProgramDescription \
    "Pelorin.exe, offered in Open with for handheld files, a Start-menu entry that makes it their opener, and its uninstaller." \
    "Pelorin.exe, unter „Öffnen mit“ für Handheld-Dateien angeboten, ein Startmenüeintrag, der es zu ihrem Standardprogramm macht, und ein Programm zum Entfernen." \
    "Pelorin.exe, proposé dans Ouvrir avec pour les fichiers pour ordinateur de poche, une entrée du menu Démarrer qui en fait leur programme par défaut, et son programme de désinstallation." \
    "Pelorin.exe, que se ofrece en Abrir con para los archivos del dispositivo de bolsillo, una entrada del menú Inicio que lo establece como su programa predeterminado, y su desinstalador." \
    "Pelorin.exe, proposto in Apri con per i file per palmare, una voce del menu Start che lo imposta come loro programma predefinito e il relativo programma di disinstallazione." \
    "Pelorin.exe (ハンドヘルド用ファイルの [プログラムから開く] に表示されます)、Pelorin をそれらの既定のプログラムにするスタート メニューの項目、およびアンインストーラーです。"

!insertmacro PelorinText SendToSection \
    "Send To entry" \
    "Eintrag in „Senden an“" \
    "Entrée Envoyer vers" \
    "Entrada en Enviar a" \
    "Voce in Invia a" \
    "[送る] の項目"

!insertmacro PelorinText SendToSectionNotMade \
    "Send To entry (not made: this setup runs as another account)" \
    "Eintrag in „Senden an“ (nicht erstellt: Das Setup läuft unter einem anderen Konto)" \
    "Entrée Envoyer vers (non créée : ce programme d'installation s'exécute sous un autre compte)" \
    "Entrada en Enviar a (no se crea: este programa de instalación se ejecuta con otra cuenta)" \
    "Voce in Invia a (non creata: l'installazione viene eseguita con un altro account)" \
    "[送る] の項目 (作成しません: このセットアップは別のアカウントで実行されています)"

!insertmacro PelorinText SendToDescription \
    "A $\"Pelorin$\" entry in your Send To menu, which opens handheld files as a double-click does. Not made when this setup runs as another account than the desktop's." \
    "Ein Eintrag „Pelorin“ in „Senden an“, der Handheld-Dateien wie ein Doppelklick öffnet. Nicht erstellt, wenn das Setup unter einem anderen Konto als dem des Desktops läuft." \
    "Une entrée « Pelorin » dans Envoyer vers, qui ouvre les fichiers pour ordinateur de poche comme un double-clic. Non créée sous un autre compte que celui du bureau." \
    "Una entrada $\"Pelorin$\" en Enviar a, que abre los archivos del dispositivo de bolsillo como un doble clic. No se crea con una cuenta distinta de la del escritorio." \
    "Una voce $\"Pelorin$\" nel menu Invia a, che apre i file per palmare come un doppio clic. Non viene creata se l'installazione viene eseguita con un account diverso da quello del desktop." \
    "[送る] メニューの「Pelorin」の項目です。ダブルクリックと同じようにハンドヘルド用ファイルを開きます。このセットアップをデスクトップとは別のアカウントで実行している場合は作成しません。"

; The folder page.
!insertmacro PelorinText FolderTitle \
    "HotSync software's folder" \
    "Ordner der HotSync-Software" \
    "Dossier du logiciel HotSync" \
    "Carpeta del software HotSync" \
    "Cartella del software HotSync" \
    "HotSync ソフトウェアのフォルダー"

!insertmacro PelorinText FolderSubtitle \
    "Pelorin goes beside the HotSync libraries." \
    "Pelorin wird im Ordner der HotSync-Bibliotheken installiert." \
    "Pelorin s'installe dans le dossier des bibliothèques HotSync." \
    "Pelorin se instala en la carpeta de las bibliotecas de HotSync." \
    "Pelorin viene installato nella cartella delle librerie HotSync." \
    "Pelorin は HotSync ライブラリと同じフォルダーにインストールされます。"

!insertmacro PelorinText FolderIntro \
    "Pelorin works beside the HotSync libraries (INSTAIDE.dll, CONDMGR.dll and UserData.dll), so it goes into the HotSync software's folder." \
    "Pelorin arbeitet mit den HotSync-Bibliotheken (INSTAIDE.dll, CONDMGR.dll und UserData.dll) und wird daher im Ordner der HotSync-Software installiert." \
    "Pelorin fonctionne avec les bibliothèques HotSync (INSTAIDE.dll, CONDMGR.dll et UserData.dll) et s'installe donc dans le dossier du logiciel HotSync." \
    "Pelorin funciona con las bibliotecas de HotSync (INSTAIDE.dll, CONDMGR.dll y UserData.dll), por lo que se instala en la carpeta del software HotSync." \
    "Pelorin funziona con le librerie HotSync (INSTAIDE.dll, CONDMGR.dll e UserData.dll), quindi viene installato nella cartella del software HotSync." \
    "Pelorin は HotSync ライブラリ (INSTAIDE.dll、CONDMGR.dll、UserData.dll) と連携して動作するため、HotSync ソフトウェアのフォルダーにインストールされます。"

!insertmacro PelorinText FolderFoundForUser \
    " The HotSync software registered $\"$FoundFolder$\" for $AccountPhrase." \
    " Die HotSync-Software hat „$FoundFolder“ für $AccountPhrase registriert." \
    " Le logiciel HotSync a enregistré « $FoundFolder » pour $AccountPhrase." \
    " El software HotSync registró $\"$FoundFolder$\" para $AccountPhrase." \
    " Il software HotSync ha registrato $\"$FoundFolder$\" per $AccountPhrase." \
    "HotSync ソフトウェアは、$AccountPhrase 用に「$FoundFolder」を登録しています。"

!insertmacro PelorinText FolderFoundForMachine \
    " The HotSync software's installer is registered for every user of this PC in $\"$FoundFolder$\"." \
    " Das Installationsprogramm der HotSync-Software ist für alle Benutzer dieses PCs in „$FoundFolder“ registriert." \
    " Le programme d'installation du logiciel HotSync est enregistré pour tous les utilisateurs de ce PC dans « $FoundFolder »." \
    " El instalador del software HotSync está registrado para todos los usuarios de este equipo en $\"$FoundFolder$\"." \
    " Il programma di installazione del software HotSync è registrato per tutti gli utenti di questo PC in $\"$FoundFolder$\"." \
    "HotSync ソフトウェアのインストーラーは、この PC のすべてのユーザー用に「$FoundFolder」に登録されています。"

!insertmacro PelorinText FolderEmptyAnotherAccount \
    " The field is empty: this setup runs as $SetupAccount, not as $DesktopAccount who uses this desktop, and no HotSync software is registered for $SetupAccount or for every user. Choose the folder yourself." \
    " Das Feld ist leer: Dieses Setup läuft als $SetupAccount, nicht als $DesktopAccount, der diesen Desktop verwendet, und weder für $SetupAccount noch für alle Benutzer ist HotSync-Software registriert. Wählen Sie den Ordner selbst aus." \
    " Le champ est vide : ce programme d'installation s'exécute en tant que $SetupAccount, et non en tant que $DesktopAccount, qui utilise ce bureau ; aucun logiciel HotSync n'est enregistré pour $SetupAccount ni pour tous les utilisateurs. Choisissez le dossier vous-même." \
    " El campo está vacío: este programa de instalación se ejecuta como $SetupAccount, no como $DesktopAccount, que usa este escritorio, y no hay software HotSync registrado para $SetupAccount ni para todos los usuarios. Elija la carpeta usted mismo." \
    " Il campo è vuoto: l'installazione viene eseguita come $SetupAccount e non come $DesktopAccount, che usa questo desktop, e non è registrato alcun software HotSync né per $SetupAccount né per tutti gli utenti. Scegliere la cartella manualmente." \
    "フィールドは空です。このセットアップは、このデスクトップを使っている $DesktopAccount ではなく $SetupAccount として実行されており、$SetupAccount 用にもすべてのユーザー用にも HotSync ソフトウェアが登録されていません。フォルダーを自分で選んでください。"

!insertmacro PelorinText FolderEmpty \
    " The field is empty: no HotSync software is registered for $AccountPhrase or for every user of this PC. Choose its folder yourself, or install the HotSync software first." \
    " Das Feld ist leer: Weder für $AccountPhrase noch für alle Benutzer dieses PCs ist HotSync-Software registriert. Wählen Sie den Ordner selbst aus, oder installieren Sie zuerst die HotSync-Software." \
    " Le champ est vide : aucun logiciel HotSync n'est enregistré pour $AccountPhrase ni pour tous les utilisateurs de ce PC. Choisissez son dossier vous-même, ou installez d'abord le logiciel HotSync." \
    " El campo está vacío: no hay software HotSync registrado para $AccountPhrase ni para todos los usuarios de este equipo. Elija su carpeta usted mismo o instale primero el software HotSync." \
    " Il campo è vuoto: non è registrato alcun software HotSync né per $AccountPhrase né per tutti gli utenti di questo PC. Scegliere la cartella manualmente oppure installare prima il software HotSync." \
    "フィールドは空です。$AccountPhrase 用にも、この PC のすべてのユーザー用にも HotSync ソフトウェアが登録されていません。フォルダーを自分で選ぶか、先に HotSync ソフトウェアをインストールしてください。"

!insertmacro PelorinText FolderHowToFind \
    "To find the folder: right-click the HotSync Manager's shortcut and choose Open file location (Find Target on older Windows)." \
    "So finden Sie den Ordner: Klicken Sie mit der rechten Maustaste auf die Verknüpfung des HotSync Managers, und wählen Sie „Dateipfad öffnen“ (in älteren Windows-Versionen „Ziel suchen“)." \
    "Pour trouver le dossier : cliquez avec le bouton droit sur le raccourci du HotSync Manager, puis choisissez Ouvrir l'emplacement du fichier (Rechercher la cible dans les anciennes versions de Windows)." \
    "Para encontrar la carpeta: haga clic con el botón secundario en el acceso directo de HotSync Manager y elija Abrir la ubicación del archivo (Buscar destino en versiones anteriores de Windows)." \
    "Per trovare la cartella: fare clic con il pulsante destro del mouse sul collegamento di HotSync Manager e scegliere Apri percorso file (Trova destinazione nelle versioni precedenti di Windows)." \
    "フォルダーを探すには、HotSync Manager のショートカットを右クリックして [ファイルの場所を開く] (古い Windows では [リンク先を探す]) を選びます。"

!insertmacro PelorinText FolderGroup \
    "HotSync software's folder (the one holding INSTAIDE.dll)" \
    "Ordner der HotSync-Software (der Ordner mit INSTAIDE.dll)" \
    "Dossier du logiciel HotSync (celui qui contient INSTAIDE.dll)" \
    "Carpeta del software HotSync (la que contiene INSTAIDE.dll)" \
    "Cartella del software HotSync (quella che contiene INSTAIDE.dll)" \
    "HotSync ソフトウェアのフォルダー (INSTAIDE.dll があるフォルダー)"

!insertmacro PelorinText FolderBrowse \
    "B&rowse..." \
    "&Durchsuchen..." \
    "P&arcourir..." \
    "&Examinar..." \
    "S&foglia..." \
    "参照(&R)..."

!insertmacro PelorinText FolderBrowseTitle \
    "Choose the folder that holds INSTAIDE.dll, the HotSync software's folder:" \
    "Wählen Sie den Ordner der HotSync-Software aus, der INSTAIDE.dll enthält:" \
    "Choisissez le dossier qui contient INSTAIDE.dll, le dossier du logiciel HotSync :" \
    "Elija la carpeta que contiene INSTAIDE.dll, la carpeta del software HotSync:" \
    "Scegliere la cartella che contiene INSTAIDE.dll, la cartella del software HotSync:" \
    "INSTAIDE.dll があるフォルダー (HotSync ソフトウェアのフォルダー) を選んでください:"

!insertmacro PelorinText FolderNoSoftware \
    "No HotSync software is registered on this PC for $AccountPhrase (${DESKTOP_CORE_KEY}, Path), nor for every user. Install the HotSync software first, or choose its folder." \
    "Auf diesem PC ist weder für $AccountPhrase (${DESKTOP_CORE_KEY}, Path) noch für alle Benutzer HotSync-Software registriert. Installieren Sie zuerst die HotSync-Software, oder wählen Sie ihren Ordner aus." \
    "Aucun logiciel HotSync n'est enregistré sur ce PC pour $AccountPhrase (${DESKTOP_CORE_KEY}, Path), ni pour tous les utilisateurs. Installez d'abord le logiciel HotSync, ou choisissez son dossier." \
    "No hay software HotSync registrado en este equipo para $AccountPhrase (${DESKTOP_CORE_KEY}, Path) ni para todos los usuarios. Instale primero el software HotSync o elija su carpeta." \
    "Su questo PC non è registrato alcun software HotSync per $AccountPhrase (${DESKTOP_CORE_KEY}, Path) né per tutti gli utenti. Installare prima il software HotSync oppure sceglierne la cartella." \
    "この PC には、$AccountPhrase 用 (${DESKTOP_CORE_KEY} の Path) にも、すべてのユーザー用にも HotSync ソフトウェアが登録されていません。先に HotSync ソフトウェアをインストールするか、そのフォルダーを選んでください。"
; $R9: the missing libraries, each on a line of its own.
!insertmacro PelorinText FolderLacks \
    "The folder $\"$INSTDIR$\" is not the HotSync software's folder: it lacks$R9$\r$\nPelorin needs these libraries beside it." \
    "Der Ordner „$INSTDIR“ ist nicht der Ordner der HotSync-Software. Folgende Dateien fehlen:$R9$\r$\nPelorin benötigt diese Bibliotheken im selben Ordner." \
    "Le dossier « $INSTDIR » n'est pas le dossier du logiciel HotSync. Fichiers manquants :$R9$\r$\nPelorin a besoin de ces bibliothèques dans le même dossier." \
    "La carpeta $\"$INSTDIR$\" no es la carpeta del software HotSync. Archivos que faltan:$R9$\r$\nPelorin necesita estas bibliotecas en la misma carpeta." \
    "La cartella $\"$INSTDIR$\" non è la cartella del software HotSync. File mancanti:$R9$\r$\nPelorin richiede queste librerie nella stessa cartella." \
    "フォルダー「$INSTDIR」は HotSync ソフトウェアのフォルダーではありません。次のファイルがありません:$R9$\r$\nPelorin はこれらのライブラリと同じフォルダーに置く必要があります。"

!insertmacro PelorinText FolderRegisteredIs \
    "The HotSync software's folder registered on this PC is $\"$FoundFolder$\": the field shows it again." \
    "Der auf diesem PC registrierte Ordner der HotSync-Software ist „$FoundFolder“: Das Feld zeigt ihn wieder an." \
    "Le dossier du logiciel HotSync enregistré sur ce PC est « $FoundFolder » : le champ l'affiche de nouveau." \
    "La carpeta del software HotSync registrada en este equipo es $\"$FoundFolder$\": el campo vuelve a mostrarla." \
    "La cartella del software HotSync registrata su questo PC è $\"$FoundFolder$\": il campo la mostra di nuovo." \
    "この PC に登録されている HotSync ソフトウェアのフォルダーは「$FoundFolder」です。フィールドにもう一度表示します。"

; The setup's finish page.
!insertmacro PelorinText FinishTitle \
    "Pelorin is ready" \
    "Pelorin ist bereit" \
    "Pelorin est prêt" \
    "Pelorin está listo" \
    "Pelorin è pronto" \
    "Pelorin の準備ができました"

!insertmacro PelorinText FinishWhere \
    "Pelorin is in $INSTDIR, and Windows offers it for handheld files (.prc, .pdb, .pqa)." \
    "Pelorin befindet sich in $INSTDIR, und Windows bietet es für Handheld-Dateien (.prc, .pdb, .pqa) an." \
    "Pelorin se trouve dans $INSTDIR, et Windows le propose pour les fichiers pour ordinateur de poche (.prc, .pdb, .pqa)." \
    "Pelorin está en $INSTDIR y Windows lo ofrece para los archivos del dispositivo de bolsillo (.prc, .pdb, .pqa)." \
    "Pelorin si trova in $INSTDIR e Windows lo propone per i file per palmare (.prc, .pdb, .pqa)." \
    "Pelorin は $INSTDIR にインストールされ、ハンドヘルド用ファイル (.prc、.pdb、.pqa) を開くプログラムとして Windows に表示されるようになりました。"

!insertmacro PelorinText FinishOpenWith \
    "To install such a file: right-click it and choose Open with, Pelorin." \
    "So installieren Sie eine solche Datei: Klicken Sie mit der rechten Maustaste darauf, und wählen Sie „Öffnen mit“ > „Pelorin“." \
    "Pour installer un tel fichier : cliquez dessus avec le bouton droit, puis choisissez Ouvrir avec > Pelorin." \
    "Para instalar uno de estos archivos: haga clic en él con el botón secundario y elija Abrir con > Pelorin." \
    "Per installare un file di questo tipo, fare clic su di esso con il pulsante destro del mouse e scegliere Apri con > Pelorin." \
    "これらのファイルをインストールするには、ファイルを右クリックして [プログラムから開く] の [Pelorin] を選びます。"

!insertmacro PelorinText FinishOpenWithSendTo \
    "To install such a file: right-click it and choose Open with, Pelorin, or Send To, Pelorin." \
    "So installieren Sie eine solche Datei: Klicken Sie mit der rechten Maustaste darauf, und wählen Sie „Öffnen mit“ > „Pelorin“ oder „Senden an“ > „Pelorin“." \
    "Pour installer un tel fichier : cliquez dessus avec le bouton droit, puis choisissez Ouvrir avec > Pelorin, ou Envoyer vers > Pelorin." \
    "Para instalar uno de estos archivos: haga clic en él con el botón secundario y elija Abrir con > Pelorin o Enviar a > Pelorin." \
    "Per installare un file di questo tipo, fare clic su di esso con il pulsante destro del mouse e scegliere Apri con > Pelorin oppure Invia a > Pelorin." \
    "これらのファイルをインストールするには、ファイルを右クリックして [プログラムから開く] または [送る] の [Pelorin] を選びます。"

!insertmacro PelorinText FinishOpenerAlready \
    " A double-click opens them with Pelorin already." \
    " Ein Doppelklick öffnet sie bereits mit Pelorin." \
    " Un double-clic les ouvre déjà avec Pelorin." \
    " Un doble clic ya los abre con Pelorin." \
    " Un doppio clic li apre già con Pelorin." \
    "ダブルクリックでも既に Pelorin で開きます。"

!insertmacro PelorinText FinishOpenerOffer \
    " To have a double-click open them with Pelorin, choose $\"${OPENER_LINK_English}$\" in the Start menu." \
    " Damit ein Doppelklick sie mit Pelorin öffnet, wählen Sie im Startmenü „${OPENER_LINK_German}“." \
    " Pour qu'un double-clic les ouvre avec Pelorin, choisissez « ${OPENER_LINK_French} » dans le menu Démarrer." \
    " Para que un doble clic los abra con Pelorin, elija $\"${OPENER_LINK_Spanish}$\" en el menú Inicio." \
    " Per aprirli con Pelorin con un doppio clic, scegliere $\"${OPENER_LINK_Italian}$\" nel menu Start." \
    "ダブルクリックで Pelorin で開くようにするには、スタート メニューの [${OPENER_LINK_Japanese}] を選びます。"

!insertmacro PelorinText FinishAnotherAccount \
    "This setup ran as $SetupAccount, not as $DesktopAccount, so it made no Send To entry. For one, $DesktopAccount presses Win+R, types shell:sendto, and in the folder that opens makes a shortcut named Pelorin to $INSTDIR\Pelorin.exe." \
    "Dieses Setup lief als $SetupAccount, nicht als $DesktopAccount, und hat daher keinen Eintrag in „Senden an“ erstellt. Für einen solchen Eintrag drückt $DesktopAccount Win+R, gibt shell:sendto ein und erstellt in dem Ordner, der sich öffnet, eine Verknüpfung namens Pelorin zu $INSTDIR\Pelorin.exe." \
    "Ce programme d'installation s'est exécuté en tant que $SetupAccount, et non en tant que $DesktopAccount ; il n'a donc créé aucune entrée Envoyer vers. Pour en créer une, $DesktopAccount appuie sur Win+R, tape shell:sendto et, dans le dossier qui s'ouvre, crée un raccourci nommé Pelorin vers $INSTDIR\Pelorin.exe." \
    "Este programa de instalación se ejecutó como $SetupAccount, no como $DesktopAccount, por lo que no creó ninguna entrada en Enviar a. Para crearla, $DesktopAccount presiona Win+R, escribe shell:sendto y, en la carpeta que se abre, crea un acceso directo llamado Pelorin a $INSTDIR\Pelorin.exe." \
    "L'installazione è stata eseguita come $SetupAccount e non come $DesktopAccount, quindi non è stata creata alcuna voce in Invia a. Per crearne una, $DesktopAccount preme Win+R, digita shell:sendto e, nella cartella che si apre, crea un collegamento denominato Pelorin a $INSTDIR\Pelorin.exe." \
    "このセットアップは $DesktopAccount ではなく $SetupAccount として実行されたため、[送る] の項目を作成しませんでした。作成するには、$DesktopAccount が Win+R キーを押して shell:sendto と入力し、開いたフォルダーに $INSTDIR\Pelorin.exe へのショートカットを Pelorin という名前で作成します。"

; The uninstaller.
!insertmacro PelorinText UninstallConfirm \
    "Pelorin is removed from this PC. From the HotSync software's folder only Pelorin's two files go, Pelorin.exe and $\"${UNINSTALLER}$\": the HotSync software, its libraries and every file queued for a HotSync stay." \
    "Pelorin wird von diesem PC entfernt. Aus dem Ordner der HotSync-Software werden nur Pelorin.exe und „${UNINSTALLER}“ gelöscht: Die HotSync-Software, ihre Bibliotheken und alle für HotSync vorgemerkten Dateien bleiben erhalten." \
    "Pelorin va être désinstallé de ce PC. Seuls Pelorin.exe et « ${UNINSTALLER} » sont supprimés du dossier du logiciel HotSync : le logiciel HotSync, ses bibliothèques et les fichiers en attente d'un HotSync sont conservés." \
    "Se quitará Pelorin de este equipo. De la carpeta del software HotSync solo se eliminan Pelorin.exe y $\"${UNINSTALLER}$\": el software HotSync, sus bibliotecas y los archivos pendientes de un HotSync se conservan." \
    "Pelorin verrà rimosso da questo PC. Dalla cartella del software HotSync vengono eliminati solo Pelorin.exe e $\"${UNINSTALLER}$\": il software HotSync, le sue librerie e i file in attesa di un HotSync restano." \
    "Pelorin をこの PC から削除します。HotSync ソフトウェアのフォルダーから削除するのは Pelorin の 2 つのファイル (Pelorin.exe と「${UNINSTALLER}」) だけです。HotSync ソフトウェア、そのライブラリ、HotSync 待ちのファイルはすべて残ります。"
; The button that starts it: NSIS's own Japanese one is in half-width katakana, and the
; full-width word is wider than the button; Windows XP's Add or Remove Programs said 削除 there.
!insertmacro PelorinText UninstallButton \
    "&Uninstall" \
    "&Deinstallieren" \
    "&Désinstaller" \
    "&Desinstalar" \
    "&Disinstalla" \
    "削除(&U)"

!insertmacro PelorinText UninstallFrom \
    "From:" \
    "Ordner:" \
    "Dossier :" \
    "Carpeta:" \
    "Cartella:" \
    "フォルダー:"

!insertmacro PelorinText UninstallFinishTitle \
    "Pelorin is removed" \
    "Pelorin wurde entfernt" \
    "Pelorin a été supprimé" \
    "Se ha quitado Pelorin" \
    "Pelorin è stato rimosso" \
    "Pelorin を削除しました"

!insertmacro PelorinText UninstallFinish \
    "Pelorin is removed from this PC, with its entries for every user and those of $AccountPhrase. The HotSync software and the files queued for a HotSync stay." \
    "Pelorin wurde von diesem PC entfernt, mit seinen Einträgen für alle Benutzer und für $AccountPhrase. Die HotSync-Software und die für einen HotSync vorgemerkten Dateien bleiben erhalten." \
    "Pelorin a été supprimé de ce PC, avec ses entrées pour tous les utilisateurs et pour $AccountPhrase. Le logiciel HotSync et les fichiers en attente d'un HotSync sont conservés." \
    "Se ha quitado Pelorin de este equipo, con sus entradas para todos los usuarios y para $AccountPhrase. El software HotSync y los archivos pendientes de un HotSync se conservan." \
    "Pelorin è stato rimosso da questo PC, con le sue voci per tutti gli utenti e per $AccountPhrase. Il software HotSync e i file in attesa di un HotSync restano." \
    "Pelorin と、すべてのユーザーおよび $AccountPhrase の Pelorin の項目をこの PC から削除しました。HotSync ソフトウェアと HotSync 待ちのファイルは残ります。"

!insertmacro PelorinText UninstallFinishAnotherAccount \
    "This uninstaller ran as $SetupAccount, not as $DesktopAccount, who uses this desktop: $DesktopAccount's own Pelorin entries stay (the settings, the Send To entry, and any file type made Pelorin's in that account's own classes). README.txt lists them, with a command that removes each." \
    "Diese Deinstallation lief als $SetupAccount, nicht als $DesktopAccount, der diesen Desktop verwendet: Die eigenen Pelorin-Einträge von $DesktopAccount bleiben erhalten (die Einstellungen, der Eintrag in „Senden an“ und jeder Dateityp, der in den eigenen Klassen dieses Kontos Pelorin zugeordnet wurde). README.txt nennt sie, jeweils mit einem Befehl, der sie entfernt." \
    "Ce programme de désinstallation s'est exécuté en tant que $SetupAccount, et non en tant que $DesktopAccount, qui utilise ce bureau : les entrées Pelorin propres à $DesktopAccount sont conservées (les paramètres, l'entrée Envoyer vers et tout type de fichier associé à Pelorin dans les classes propres à ce compte). README.txt les énumère, chacune avec une commande qui la supprime." \
    "Este desinstalador se ejecutó como $SetupAccount, no como $DesktopAccount, que usa este escritorio: las entradas de Pelorin propias de $DesktopAccount se conservan (la configuración, la entrada en Enviar a y cualquier tipo de archivo asociado a Pelorin en las clases propias de esa cuenta). README.txt las enumera, cada una con un comando que la quita." \
    "La disinstallazione è stata eseguita come $SetupAccount e non come $DesktopAccount, che usa questo desktop: le voci di Pelorin proprie di $DesktopAccount restano (le impostazioni, la voce in Invia a e ogni tipo di file associato a Pelorin nelle classi proprie di quell'account). README.txt le elenca, ciascuna con un comando che la rimuove." \
    "このアンインストーラーは、このデスクトップを使っている $DesktopAccount ではなく $SetupAccount として実行されたため、$DesktopAccount 自身の Pelorin の項目 (設定、[送る] の項目、そのアカウント独自のクラスで Pelorin に関連付けられたファイルの種類) は残ります。README.txt に、それぞれを削除するコマンドと共に記載されています。"
