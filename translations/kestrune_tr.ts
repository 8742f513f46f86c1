<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>yaklaşık %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 ila %2 dakika</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>yaklaşık %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 ve %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Kestrune Native Yükleyicisi</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Oyun Derleyicisi</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Kestrune oyununun kendi kopyanızdan yerel bir sürümünü derleyin</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;yükleyici;kurulum;GOG;derleme;oyun;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Kendi oyun kopyanızdan Kestrune&apos;un yerel bir sürümünü derleyin</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Kestrune oyununun kendi kopyanızdan, yani GOG kurulum dosyasından ya da açılmış bir oyun klasöründen, yerel bir sürümünü derleyen bir kurulum sihirbazı. Sihirbaz hiçbir oyun kodu içermez; işi onunla birlikte gelen bir derleme betiği yapar, sihirbaz ise sizi o aşamaya kadar yönlendirir ve betiği izler.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Oyun kaynağını seçin: bir dosya, bir klasör, pencereye sürükleyip bırakılan bir öğe ya da bu bilgisayarda zaten bulunan oyun</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Bilgisayarın hazır olduğunun denetimi: bir derleyici araç zinciri ve en az 4 GB boş alan</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Derleme sürerken adım, ilerleme çubuğu, geçen süre ve en son çıktı; istediğiniz an iptal edebilirsiniz</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Derlenen oyun uygulamalar menünüze eklenir; bir hatadan sonra betiğin raporu ve günlüğü gösterilir</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Kestrune Native Yükleyicisi tarafından bu bilgisayar için derlenmiş Kestrune oyunu</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native&apos;i Kaldır</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 bir klasör</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 bir sembolik bağlantı</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 normal bir dosya değil</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1, %2 kullanıcısına ait</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 kilitlenemiyor (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 açılamıyor (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Yükleyici eksik: Resources klasörü bulunamıyor (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Yükleyici eksik: derleme betiği bulunamıyor (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Yükleyici eksik: derleme betiği okunabilir bir dosya değil (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Bu kullanıcı için başka bir Kestrune Native Yükleyicisi zaten derleme yapıyor ve aynı anda yalnızca bir derleme çalışabilir. O derlemeyi kendi penceresinden izleyin ya da bundan çıkmak için İptal düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Derleme başlatılamadı: %1 çalıştırılamadı.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Derleme betiği %1 tarafından çalıştırılamadı (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>Derleme beklenmedik şekilde durdu.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>Derleme başlatılamıyor: iki derlemenin aynı anda çalışmasını önleyen kilit alınamıyor, çünkü %1. Onu kaldırın ya da düzeltin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Uygulamalar menüsüne eklenmedi: derleme %1 içinde hiçbir AppRun programı bırakmadı.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Uygulamalar menüsüne eklenmedi: %1 yazılamadı (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Günlük bir dosya yöneticisinde gösterildi</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Günlük kopyalandı</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Günlüğün son %1 kısmı kopyalandı</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Günlük boş: bunun yerine en son çıktı kopyalandı</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Günlük okunamadı: bunun yerine en son çıktı kopyalandı</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Derlemenin denetleyicisi (kestrune-build-keeper), derleme bitmeden beklenmedik şekilde sonlandı.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Derleme başlatılamadı: bir süreç başlatılamadı: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Bu sihirbaz, oyunun size ait kopyasından Mac&apos;inizde Kestrune&apos;un yerel bir Apple Silicon sürümünü derler.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Bu sihirbaz, oyunun size ait kopyasından bu bilgisayarda Kestrune&apos;un yerel bir Linux sürümünü derler.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native bu Mac&apos;te zaten kurulu.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native bu bilgisayarda zaten kurulu.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Bu kurulum hiçbir oyun kodu, oyun içeriği ya da bir oyundan türetilmiş herhangi bir şey içermez. Kestrune&apos;un yasal olarak satın alınmış bir kopyasına (GOG sürümü 1.3) sahip olmalısınız. Sihirbazın bundan ürettiği her şey Mac&apos;inizde derlenir ve orada kalır.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Bu kurulum hiçbir oyun kodu, oyun içeriği ya da bir oyundan türetilmiş herhangi bir şey içermez. Kestrune&apos;un yasal olarak satın alınmış bir kopyasına (GOG sürümü 1.3) sahip olmalısınız. Sihirbazın bundan ürettiği her şey bu bilgisayarda derlenir ve orada kalır.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Bu Mac&apos;teki oyunu kullan</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Bu bilgisayardaki oyunu kullan</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Kurulumun Mac&apos;inize ne kuracağını seçin.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Kurulumun bu bilgisayara ne kuracağını seçin.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Bu Mac denetleniyor</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Bu bilgisayar denetleniyor</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Apple Command Line Tools kurulu.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Derleyici araçları (clang) kurulu.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Apple Command Line Tools eksik. Ücretsizdir ve Apple Kimliği gerektirmez.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Derleyici araçları (clang) eksik. Ücretsizdir ve sisteminizin paketleriyle gelir.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Kur… düğmesine tıklayın, Apple&apos;ın penceresindeki adımları izleyin (yaklaşık 10 dakika), ardından buraya dönün. Bu sayfa bunu kendiliğinden fark eder.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Kur… düğmesine tıklayın, sistem paket kurulumu için parola istediğinde parolanızı girin (birkaç dakika), ardından buraya dönün. Bu sayfa bunu kendiliğinden fark eder.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Kestrune Native Mac&apos;inizde derlenirken lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Kestrune Native bu bilgisayarda derlenirken lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Geçen süre: %1 dk %2 sn. Bu pencereyi açık tutun; derleme bitene kadar Mac uyku moduna geçmez.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Geçen süre: %1 dk %2 sn. Bu pencereyi açık tutun; derleme bitene kadar bilgisayar uyku moduna geçmez.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Videolar için ffmpeg gerekir (brew install ffmpeg); oyun onsuz da çalışır.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Videolar için ffmpeg gerekir (sisteminizin paket yöneticisiyle kurun); oyun onsuz da çalışır.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Kestrune için GOG kurulum dosyanızı (setup_kestrune_….exe) ya da açılmış bir oyun klasörünü seçin</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Derleme araçları: %1 (%2, sizin için indirilir)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Yalnızca eğitim ve araştırma amaçlıdır.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Bitmiş oyun uygulamasını paylaşmayın: oyunun sahibine ait olan kodunun bir çevirisini içerir. Arkadaşlarınız bu kurulumu kendi kopyalarıyla kendileri çalıştırmalıdır.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Bu projenin Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech veya GOG ile hiçbir bağlantısı yoktur. Kurulumun kendisi MIT lisanslıdır; Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) ve Unicorn (GPLv2) indirir ve innoextract (zlib) kullanır.</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Boş disk alanı: %1 GB (%2 gerekiyor).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Boş disk alanı: %1 GB, %2 gerekiyor: yeterli</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Boş disk alanı: %1 GB, %2 gerekiyor: yetersiz</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Kur…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Yükleyici tam değil: %1 bulunamadı.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (kısaltıldı, toplam %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… ve %n satır daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Geri</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>İleri &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Şimdi Durdur</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Giriş videoları: ffmpeg&apos;i indir (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Oyun onsuz da çalışır, ancak logosunu ve giriş videolarını atlar.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Bileşenleri Seçin</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Kur düğmesi kullanılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::DesktopReport</name>
    <message>
        <source>%1 % – %2</source>
        <translation>%1 % – %2</translation>
    </message>
    <message>
        <source>Kestrune Native is ready to play</source>
        <translation>Kestrune Native oynamaya hazır</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>Derleme bitti. Kestrune Native, ev klasörünüzdeki Uygulamalar klasöründe.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Kestrune Native derlenemedi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Günlüğü kopyala</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Günlüğü göster</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Yardım isterseniz günlüğü gönderin. Günlük yalnızca araç çıktısı ve dosya adları içerir.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Kurulum başarısız oldu</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>Derleme tamamlanmadan durdu.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Bu Klasörü Seç</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Giriş videoları etkin (ffmpeg indirildi).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Kestrune Native&apos;i başlat</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native Kurulum Sihirbazı Tamamlanıyor</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native artık ev klasörünüzdeki Uygulamalar klasöründe (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Sihirbazı kapatmak için Bitir düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Adım %1 / %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Kuruluyor</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ayrıntıları göster</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Derleme durduruluyor…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Bu bildirimin koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Bu bildirimin koşullarını kabul etmiyorum</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lisans Anlaşması</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Lütfen devam etmeden önce aşağıdaki bildirimi okuyun.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Derlemenin çalışma dosyaları: oyunun kopyası, indirilen araçlar, günlükler</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Çöpe gider; oradan hâlâ geri alabilirsiniz. Oyunun kendi kopyanıza dokunulmaz.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Bu bilgisayardan nelerin kaldırılacağını seçin.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Kestrune Native&apos;i Kaldır</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Buradan kaldırılabilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Kaldırılacak öğeler ölçülüyor…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Yükleyicinin oluşturduğu hiçbir şey bu bilgisayarda kalmadı.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Listelenenleri çöpe taşımak için Kaldır düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Bu kullanıcı için başka bir Kestrune Native Yükleyicisi derleme yapıyor ve derleme sürerken hiçbir şey kaldırılmaz. O derleme bittiğinde Kaldır düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Kaldırılıyor…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Bunlar çöpe taşınamaz, çünkü bulundukları diskte çöp yok. Kalıcı olarak silmek için Sil düğmesine (geri alınamazlar), bırakmak için Koru düğmesine tıklayın:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Çöpe taşındı: %1. Çöpü boşalttığınızda bu alan geri kazanılır.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Kalıcı olarak silindi: %1, şimdi yeniden boş.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Seçiminiz üzerine korundu:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Kaldırılamadı, hâlâ yerinde:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Derlenen oyun, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Uygulamalar menüsü girdisi ve simgesi: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Sonraki bir derleme araçları yeniden indirir.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>Kaldır kullanılamıyor: kaldırılacak hiçbir şey seçilmedi.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Bu kurulum dosyasını veya klasörü kullan:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Göz At…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>GOG kurulum dosyanızı (setup_kestrune_ashen_vow_1.3_….exe) ya da açılmış bir oyun klasörünü seçin. Onu bu pencerenin üzerine de sürükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Kurulum dosyası yalnızca okunur; aslı değiştirilmez.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Oyun Kaynağını Seçin</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Kestrune kopyanız nerede?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Dosya seçilmedi</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Seçilen: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Kestrune Native Kurulum Sihirbazına Hoş Geldiniz</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Bunun için %1 boş alan ve internet bağlantısı gerekir; işlem %2 sürer.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Devam etmek için İleri düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Kestrune Native&apos;i oyna</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Kaldır…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>İleri, oyunu yeniden derler ve kurulu olanın yerine koyar.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Kestrune Native Kurulumu</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
