<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не є допустимим числом з рухомою комою</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустима операція з рухомою комою</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ділення на нуль в операції з рухомою комою</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення в операції з рухомою комою</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок програми</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 — безкоштовна програма, яка покаже, як швидко ви можете сп’яніти.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Введіть свою вагу:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Введіть тривалість застілля:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>сп’яніння</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>відключка</translation>
    </message>
    <message>
        <source>death</source>
        <translation>смерть</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Новий тест</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Введіть міцність напою в пляшці:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Введіть, скільки випито з цієї пляшки:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>л</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Обчислити</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Ще &amp;пляшка</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Відомості</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Алкоголь у крові</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>В’їзд заборонено</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Можете їздити скільки завгодно, без жодних проблем. Але пам’ятайте: ще чарка — і у вас теж буде забагато алкоголю в крові. У вас уже %1&#xa0;проміле.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Для керування авто у вас уже забагато алкоголю в крові. Але можна сісти на велосипед, поїхати в місто й випити ще. У вас уже %1&#xa0;проміле.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Ви п’яні: залиште авто й велосипед, де стоять, і йдіть додому пішки або нехай вас відвезе тверезий друг. У вас %1&#xa0;проміле.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Гей, ви не можете знати, що стільки випили, бо вже не пам’ятаєте, що було. У вас точно була добряча відключка. У вас %1&#xa0;проміле.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Гей, не бавтеся з цим алкотестером. Якщо ви стільки випили, ви мали б уже бути мертвими (зверніть увагу на «мали б»). У вас %1&#xa0;проміле.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Гадаю, ви п’єте регулярно і маєте добрий вишкіл. Ви знаєте, що так напиватися шкідливо, тож зробіть перерву на кілька днів, перш ніж знову пити. У вас %1&#xa0;проміле.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Усі</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 проміле</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Пляшка %1</translation>
    </message>
</context>
</TS>
