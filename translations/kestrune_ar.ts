<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>نحو %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>من %1 إلى %2 دقيقة</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>نحو %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1 و%2 و%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>مُثبِّت Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>باني الألعاب</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>ابنِ إصدارًا أصليًا من لعبة Kestrune انطلاقًا من نسختك الخاصة منها</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;مثبت;تثبيت;إعداد;GOG;بناء;لعبة;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>ابنِ إصدارًا أصليًا من Kestrune انطلاقًا من نسختك الخاصة من اللعبة</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>معالج إعداد يبني إصدارًا أصليًا من لعبة Kestrune انطلاقًا من نسختك الخاصة منها: ملف التثبيت من GOG أو مجلد لعبة مفكوك الضغط. لا يحتوي المعالج على أي شيفرة من اللعبة؛ إذ يتولى العمل سكربت بناء مرفق به، ويقودك المعالج خطوة بخطوة حتى بدء البناء ثم يتابعه.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>اختيار مصدر اللعبة: ملف أو مجلد أو إفلات على النافذة أو اللعبة الموجودة مسبقًا على هذا الحاسوب</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>فحص جاهزية الحاسوب: سلسلة أدوات مُصرِّف ومساحة حرة لا تقل عن 4 GB</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>الخطوة وشريط التقدّم والوقت المنقضي وآخر المخرجات أثناء البناء؛ مع إمكانية الإلغاء في أي لحظة</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>تظهر اللعبة المبنية في قائمة التطبيقات؛ وعند الفشل يُعرض تقرير السكربت وسجله</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>لعبة Kestrune، بناها مُثبِّت Kestrune Native لهذا الحاسوب</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>إزالة Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 مجلد</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 رابط رمزي</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 مملوك للمستخدم %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 لا يمكن قفله (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 لا يمكن فتحه (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>المُثبِّت غير مكتمل: مجلد Resources الخاص به مفقود (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>المُثبِّت غير مكتمل: سكربت البناء الخاص به مفقود (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>المُثبِّت غير مكتمل: سكربت البناء الخاص به ليس ملفًا قابلًا للقراءة (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>هناك مُثبِّت Kestrune Native آخر يبني بالفعل لهذا المستخدم، ولا يمكن تشغيل أكثر من عملية بناء واحدة في الوقت نفسه. تابع ذلك البناء في نافذته، أو انقر «إلغاء» للخروج من هذا المُثبِّت.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>تعذّر بدء البناء: تعذّر تشغيل %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>تعذّر على %1 تشغيل سكربت البناء (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>توقف البناء على نحو غير متوقع.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>لا يمكن بدء البناء: تعذّر الحصول على القفل الذي يمنع تشغيل عمليتي بناء في آن واحد، لأن %1. أزِله أو أصلحه، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>لم يُضَف إلى قائمة التطبيقات: لم يترك البناء أي برنامج AppRun في %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>لم يُضَف إلى قائمة التطبيقات: تعذّرت كتابة %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>عُرض السجل في مدير الملفات</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>نُسخ السجل</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>نُسخ آخر %1 من السجل</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>السجل فارغ: نُسخت آخر المخرجات بدلًا منه</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>تعذّرت قراءة السجل: نُسخت آخر المخرجات بدلًا منه</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>انتهى مشرف البناء (kestrune-build-keeper) على نحو غير متوقع قبل أن ينتهي البناء.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>تعذّر بدء البناء: تعذّر بدء عملية: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>يبني هذا المعالج على جهاز Mac الخاص بك إصدارًا أصليًا من Kestrune لمعالجات Apple Silicon، انطلاقًا من نسختك الخاصة من اللعبة.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>يبني هذا المعالج على هذا الحاسوب إصدارًا أصليًا من Kestrune لنظام Linux، انطلاقًا من نسختك الخاصة من اللعبة.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native مثبّت مسبقًا على جهاز Mac هذا.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native مثبّت مسبقًا على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>لا يحتوي برنامج الإعداد هذا على أي شيفرة من اللعبة ولا على أي من مواردها ولا على أي شيء مشتق منها. يجب أن تملك نسخة من Kestrune مشتراة بطريقة قانونية (إصدار GOG رقم 1.3). كل ما يصنعه المعالج منها يُبنى على جهاز Mac الخاص بك ويبقى عليه.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>لا يحتوي برنامج الإعداد هذا على أي شيفرة من اللعبة ولا على أي من مواردها ولا على أي شيء مشتق منها. يجب أن تملك نسخة من Kestrune مشتراة بطريقة قانونية (إصدار GOG رقم 1.3). كل ما يصنعه المعالج منها يُبنى على هذا الحاسوب ويبقى عليه.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>استخدام اللعبة الموجودة على جهاز Mac هذا</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>استخدام اللعبة الموجودة على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>اختر ما يجب أن يثبّته برنامج الإعداد على جهاز Mac الخاص بك.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>اختر ما يجب أن يثبّته برنامج الإعداد على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>جارٍ فحص جهاز Mac هذا</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>جارٍ فحص هذا الحاسوب</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>أدوات Apple Command Line Tools مثبّتة.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>أدوات المُصرِّف (clang) مثبّتة.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>أدوات Apple Command Line Tools غير موجودة. وهي مجانية ولا تحتاج إلى حساب Apple ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>أدوات المُصرِّف (clang) غير موجودة. وهي مجانية ومتوفرة ضمن حزم نظامك.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>انقر «تثبيت…» واتبع الخطوات في نافذة Apple (نحو 10 دقائق)، ثم عد إلى هنا. ستلاحظ هذه الصفحة ذلك من تلقاء نفسها.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>انقر «تثبيت…» وأدخل كلمة مرورك عندما يطلبها النظام لتثبيت الحزم (بضع دقائق)، ثم عد إلى هنا. ستلاحظ هذه الصفحة ذلك من تلقاء نفسها.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>يُرجى الانتظار ريثما يُبنى Kestrune Native على جهاز Mac الخاص بك.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>يُرجى الانتظار ريثما يُبنى Kestrune Native على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>الوقت المنقضي: %1 دقيقة و%2 ثانية. أبقِ هذه النافذة مفتوحة؛ لن يدخل جهاز Mac في وضع السكون حتى ينتهي البناء.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>الوقت المنقضي: %1 دقيقة و%2 ثانية. أبقِ هذه النافذة مفتوحة؛ لن يدخل الحاسوب في وضع السكون حتى ينتهي البناء.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>تحتاج المقاطع المرئية إلى ffmpeg (brew install ffmpeg)؛ وتعمل اللعبة من دونه.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>تحتاج المقاطع المرئية إلى ffmpeg (ثبّته بمدير الحزم في نظامك)؛ وتعمل اللعبة من دونه.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>اختر ملف تثبيت Kestrune من GOG (setup_kestrune_….exe) أو مجلد لعبة مفكوك الضغط</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>أدوات البناء: %1 (%2، تُنزَّل تلقائيًا)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>لأغراض تعليمية وبحثية فقط.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>لا تشارك تطبيق اللعبة المكتمل: فهو يحتوي على ترجمة لشيفرة اللعبة، وهي ملك لصاحبها. على أصدقائك تشغيل برنامج الإعداد هذا بأنفسهم بنسخهم الخاصة.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>لا يرتبط هذا المشروع بأي من Vantrelle أو The Quorvane Company أو Corvessa Computing أو Monolith Productions أو LithTech أو GOG. برنامج الإعداد نفسه مرخّص برخصة MIT؛ وهو يُنزّل Ghidra (Apache 2.0) وEclipse Temurin (GPLv2 + Classpath Exception) وUnicorn (GPLv2) ويستخدم innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>المساحة الحرة على القرص: %1 GB (المطلوب %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>المساحة الحرة على القرص: %1 GB، المطلوب %2: كافية</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>المساحة الحرة على القرص: %1 GB، المطلوب %2: غير كافية</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>تثبيت…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>المُثبِّت غير مكتمل: %1 مفقود.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (مختصر، %1 في المجمل)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… و%n سطر آخر</numerusform>
            <numerusform>… و%n سطر آخر</numerusform>
            <numerusform>… و%n سطر آخر</numerusform>
            <numerusform>… و%n أسطر أخرى</numerusform>
            <numerusform>… و%n سطرًا آخر</numerusform>
            <numerusform>… و%n سطر آخر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>إيقاف الآن</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>المقاطع الافتتاحية: تنزيل ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>تعمل اللعبة من دونه، لكنها تتخطى الشعار والمقاطع الافتتاحية.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>تحديد المكوّنات</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>التثبيت غير متاح: %1</translation>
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
        <translation>Kestrune Native جاهز للعب</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>انتهى البناء. أصبح Kestrune Native في مجلد Applications داخل مجلد المنزل.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>تعذّر بناء Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>نسخ السجل</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>إذا طلبت المساعدة فأرسل السجل. لا يحتوي إلا على مخرجات الأدوات وأسماء الملفات.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>فشل الإعداد</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>توقف البناء قبل أن يكتمل.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>اختيار هذا المجلد</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>المقاطع الافتتاحية مفعّلة (نُزِّل ffmpeg).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>تشغيل Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>إكمال معالج إعداد Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>أصبح Kestrune Native الآن في مجلد Applications داخل مجلد المنزل (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>انقر «إنهاء» لإغلاق المعالج.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>الخطوة %1 من %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>جارٍ إيقاف البناء…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>أوافق على شروط هذا الإشعار</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>لا أوافق على شروط هذا الإشعار</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>يُرجى قراءة الإشعار التالي قبل المتابعة.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>ملفات عمل البناء: نسخة اللعبة والأدوات المنزّلة والسجلات</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>تُنقل إلى سلة المهملات، حيث يظل بإمكانك استعادتها. لن تُمسّ نسختك الخاصة من اللعبة.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>اختر ما تريد إزالته من هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>إزالة Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>لا يوجد ما يمكن إزالته من هنا.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>جارٍ حساب ما يمكن إزالته…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>لم يبقَ على هذا الحاسوب شيء مما أنشأه المُثبِّت.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>انقر «إزالة» لنقل العناصر المدرجة إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>هناك مُثبِّت Kestrune Native آخر يبني لهذا المستخدم، ولا تُزال أي عناصر أثناء تشغيل البناء. انقر «إزالة» مجددًا بعد انتهاء ذلك البناء.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>جارٍ الإزالة…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>لا يمكن نقل هذه العناصر إلى سلة المهملات، لأن قرصها لا يحتوي على سلة. انقر «حذف» لحذفها نهائيًا (لا يمكن استعادتها)، أو «إبقاء» لتركها:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>نُقلت إلى سلة المهملات: %1. تعود المساحة عند إفراغ سلة المهملات.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>حُذفت نهائيًا: %1، أصبحت حرة الآن.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>أُبقيت كما اخترت:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>تعذّرت إزالتها، وما زالت موجودة:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>لم تُزَل أي عناصر.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>اللعبة المبنية، Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>مُدخلها في قائمة التطبيقات وأيقونتها: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. سيُنزّل بناءٌ لاحق الأدوات مجددًا.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>الإزالة غير متاحة: لم يُحدَّد أي شيء لإزالته.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>ملف التثبيت أو المجلد المستخدم:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>اختر ملف التثبيت من GOG (setup_kestrune_ashen_vow_1.3_….exe) أو مجلد لعبة مفكوك الضغط. يمكنك أيضًا سحبه وإفلاته على هذه النافذة.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>ملف التثبيت يُقرأ فقط، ولن يُعدَّل الأصل لديك.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>تحديد مصدر اللعبة</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>أين نسختك من Kestrune؟</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>لم يُختر أي ملف</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>المُختار: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>مرحبًا بك في معالج إعداد Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>يحتاج إلى %1 من المساحة الحرة واتصال بالإنترنت، ويستغرق %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>انقر «التالي» للمتابعة.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>العب Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>إزالة…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>يؤدي «التالي» إلى بناء اللعبة مجددًا واستبدال النسخة المثبّتة.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>إعداد Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
