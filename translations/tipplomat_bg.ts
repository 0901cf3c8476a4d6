<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ не е валидно число с плаваща запетая</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Невалидна операция с плаваща запетая</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на нула при плаваща запетая</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Препълване при плаваща запетая</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Икона на програмата</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 е безплатна програма, която ви показва колко бързо можете да се напиете.</translation>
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
        <translation>Въведете теглото си:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Въведете колко време сте пили:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>опиянение</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>безпаметност</translation>
    </message>
    <message>
        <source>death</source>
        <translation>смърт</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Нов тест</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Въведете алкохолния градус на бутилката:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Въведете колко сте изпили от тази бутилка:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>л</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Пресметни</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Още &amp;бутилка</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Инфо</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Алкохол в кръвта</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Забранено влизане</translation>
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
        <translation>Можете да шофирате колкото искате, без никакви проблеми. Но помнете: още една чашка – и вие ще имате твърде много алкохол в кръвта. Промилите ви вече са %1.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Вече имате твърде много алкохол в кръвта, за да карате кола. Но още можете да се качите на колелото, да идете в града и да пиете още. Промилите ви вече са %1.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Вече сте се напили: оставете колата и колелото където са и се приберете пеша или нека трезвен приятел ви откара. Промилите ви са %1.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Хей, не може да знаете, че сте изпили толкова, защото вече не помните какво е станало. Сигурно сте се напили до пълна безпаметност. Промилите ви са %1.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Хей, не си играйте с този дрегер. Ако сте изпили толкова, би трябвало вече да сте мъртви (обърнете внимание на „би трябвало“). Промилите ви са %1.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Мисля, че пиете редовно и имате доста опит. Знаете, че да се напивате така не е здравословно, затова си починете няколко дни, преди да пиете пак. Промилите ви са %1.</translation>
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
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Всички</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>По&amp;мощ</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Промили: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Бутилка %1</translation>
    </message>
</context>
</TS>
